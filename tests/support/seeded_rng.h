// A seeded random source for generated test inputs: a seed replays the same inputs.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace nbl::testing {

// Only the engine's raw output is used: its sequence is fixed by the standard,
// so a seed replays the same inputs with any library.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : engine_(seed) {}
  double unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  bool chance(double p) { return unit() < p; }
  int between(int lo, int hi) {
    return lo + static_cast<int>(engine_() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
  double log_uniform(double lo, double hi) { return lo * std::pow(hi / lo, unit()); }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[engine_() % items.size()];
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace nbl::testing
