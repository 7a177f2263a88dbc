// One solved point, thickness or obliquity, over a table of random runs of one diameter (every
// covering and option, every obliquity or plate; a diameter of 100 inches to show the growth);
// and the reference scan of every candidate at 3 inches for scale.
#include <benchmark/benchmark.h>

#include <vector>

#include "solve/profile.h"
#include "solve/solve.h"
#include "support/filled_tables.h"
#include "support/solve_points.h"

namespace {

using nbl::solve::SolvedInput;
using nbl::testing::filled_tables;

constexpr int kPoints = 64;

std::vector<nbl::RunParameters> points(SolvedInput input, float diameter) {
  std::vector<nbl::RunParameters> held;
  for (int i = 0; i < kPoints; ++i)
    held.push_back(nbl::testing::random_solve_point(7000 + i, input, diameter).held);
  return held;
}

// Diameter in thousandths of an inch as the benchmark's argument. The runs a point takes are
// counted once, outside the timing.
void solved_point(benchmark::State& state, SolvedInput input) {
  const std::vector<nbl::RunParameters> held =
      points(input, static_cast<float>(state.range(0)) / 1000);
  double runs = 0;
  for (const nbl::RunParameters& p : held)
    runs += static_cast<double>(
        nbl::solve::bisect_profile(nbl::solve::Candidates(filled_tables(), p, input)).runs);
  std::size_t n = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(nbl::solve::solve(filled_tables(), held[n++ % held.size()], input));
  state.counters["runs/point"] = runs / static_cast<double>(held.size());
}

// Diameters in thousandths of an inch, from a half-inch shot to beyond any gun.
void at_every_diameter(benchmark::internal::Benchmark* b) {
  for (int d : {500, 3000, 6000, 16000, 18000, 100000}) b->Arg(d);
}

void BM_SolveThickness(benchmark::State& state) { solved_point(state, SolvedInput::Thickness); }
BENCHMARK(BM_SolveThickness)->Apply(at_every_diameter)->Unit(benchmark::kMicrosecond);

void BM_SolveObliquity(benchmark::State& state) { solved_point(state, SolvedInput::Obliquity); }
BENCHMARK(BM_SolveObliquity)->Apply(at_every_diameter)->Unit(benchmark::kMicrosecond);

void BM_ScanThickness3Inch(benchmark::State& state) {
  const std::vector<nbl::RunParameters> held = points(SolvedInput::Thickness, 3);
  std::size_t n = 0;
  for (auto _ : state) {
    const nbl::solve::Candidates candidates(filled_tables(), held[n++ % held.size()],
                                            SolvedInput::Thickness);
    benchmark::DoNotOptimize(nbl::solve::scan_profile(candidates));
  }
}
BENCHMARK(BM_ScanThickness3Inch)->Unit(benchmark::kMillisecond);

}  // namespace
