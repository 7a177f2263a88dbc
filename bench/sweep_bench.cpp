// The sweep tool in-process, CSV written to a sink that discards it: one
// varied input (obliquity 0 to 80 by 1 degree) and a map of striking velocity
// (10 to 3500 by 10 ft/sec) against obliquity (0 to 80 by 0.5 degree).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "sweep/sweep.h"

namespace {

// Counts the bytes written and keeps none of them.
class Discard : public nbl::OutputSink {
 public:
  std::size_t bytes = 0;
  void write(std::string_view text) override { bytes += text.size(); }
};

void run(benchmark::State& state, const std::vector<std::string>& args, double points) {
  Discard sink;
  std::ostringstream err;
  for (auto _ : state) {
    if (nbl::sweep::run_sweep(args, sink, err) != nbl::kExitDone) {
      state.SkipWithError("the sweep failed");
      return;
    }
  }
  state.counters["points/s"] = benchmark::Counter(points * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
  state.counters["CSV bytes"] =
      static_cast<double>(sink.bytes) / static_cast<double>(state.iterations());
}

void BM_SweepObliquity(benchmark::State& state) { run(state, {"--vary", "obliquity=0:80:1"}, 81); }
BENCHMARK(BM_SweepObliquity)->Unit(benchmark::kMillisecond);

void BM_SweepVelocityAgainstObliquity(benchmark::State& state) {
  run(state, {"--vary", "obliquity=0:80:0.5", "--vary", "velocity=10:3500:10"}, 161.0 * 350);
}
BENCHMARK(BM_SweepVelocityAgainstObliquity)->Unit(benchmark::kMillisecond);

}  // namespace
