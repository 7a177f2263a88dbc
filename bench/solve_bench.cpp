// The solver. One solved point, thickness or obliquity, over a table of random runs of one
// diameter (every covering and option, every obliquity or plate; a diameter of 100 inches to show
// the growth), each solved from scratch; the reference scan of every candidate at 3 inches for
// scale; and solved sweeps along the striking velocity, each point warm from the one before, as
// the sweep tool runs them on one thread: the README's 3-inch shot with its windscreen and hood,
// and a capped 16-inch shell at 30 degrees. Beside the previous build's tools (side_by_side.h)
// the same sweeps as whole processes on one pinned core.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/exit_status.h"
#include "console/output_sink.h"
#include "side_by_side.h"
#include "solve/profile.h"
#include "solve/solve.h"
#include "support/filled_tables.h"
#include "support/solve_points.h"
#include "sweep/sweep.h"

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

// A solved sweep along the velocity: its arguments without the tool, and its points.
struct SolvedSweep {
  std::vector<std::string> args;
  double points;
};
const SolvedSweep kSweeps[] = {
    // The README's 3-inch, 15-lb shot with a 25 % windscreen and a 50 % hood at normal.
    {{"--windscreen", "25", "--hood", "50", "--vary", "velocity=1000:3500:1", "--solve",
      "thickness", "--jobs", "1"},
     2501},
    // A 16-inch, 2700-lb shell with a 10 % AP cap at 30 degrees.
    {{"--diameter", "16", "--weight", "2700", "--obliquity", "30", "--cap", "10", "--cap-number",
      "2", "--vary", "velocity=1000:2600:1", "--solve", "thickness", "--jobs", "1"},
     1601},
};

class Discard : public nbl::OutputSink {
 public:
  void write(std::string_view) override {}
};

// Argument: the sweep, 0 (3 inches) or 1 (16 inches). The whole sweep tool in-process on one
// thread, rows to a sink that discards them.
void BM_SolvedSweepAlongVelocity(benchmark::State& state) {
  const SolvedSweep& sweep = kSweeps[state.range(0)];
  Discard sink;
  std::ostringstream err;
  for (auto _ : state) {
    if (nbl::sweep::run_sweep(sweep.args, sink, err) != nbl::kExitDone) {
      state.SkipWithError("the sweep failed");
      return;
    }
  }
  // Seconds a point, printed with its prefix (u for microseconds).
  state.counters["per_point"] =
      benchmark::Counter(sweep.points * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SolvedSweepAlongVelocity)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The same sweeps as whole processes on one pinned core, beside the previous build's nblsweep.
void BM_SolvedSweepBesidePrevious(benchmark::State& state) {
  const std::string previous = nbl::bench::previous_tool("nblsweep");
  if (previous.empty()) {
    state.SkipWithError("NBL_PREVIOUS_TOOLS is not set");
    return;
  }
  const SolvedSweep& sweep = kSweeps[state.range(0)];
  std::vector<std::string> a = {previous}, b = {NBLSWEEP_PATH};
  a.insert(a.end(), sweep.args.begin(), sweep.args.end());
  b.insert(b.end(), sweep.args.begin(), sweep.args.end());
  nbl::bench::side_by_side(state, nbl::bench::pinned(a, 1), nbl::bench::pinned(b, 1), sweep.points);
}
BENCHMARK(BM_SolvedSweepBesidePrevious)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(7);

}  // namespace
