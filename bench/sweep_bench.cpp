// The sweep tool. In-process: one varied input and a map, CSV to a sink that
// discards it. As a whole process: maps of 10^4, 10^5 and 10^6 points with
// and without --svg on one thread, four and every core (points per second,
// peak memory, chart size), and the 10^5-point map beside the Python
// yardstick on the same grid size, the two alternating, minimum of each kept.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "points/cores.h"
#include "processes.h"
#include "sweep/sweep.h"

namespace nbl::bench {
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
  run(state, {"--jobs", "1", "--vary", "obliquity=0:80:0.5", "--vary", "velocity=10:3500:10"},
      161.0 * 350);
}
BENCHMARK(BM_SweepVelocityAgainstObliquity)->Unit(benchmark::kMillisecond);

// Maps of striking velocity against obliquity with about 10^4, 10^5 (316 x
// 316, the yardstick's grid for 100000) and 10^6 points.
struct MapSize {
  const char* obliquity;
  const char* velocity;
  double points;
};
const MapSize kMaps[] = {
    {"obliquity=0:79.2:0.8", "velocity=35:3500:35", 100.0 * 100},
    {"obliquity=0:78.75:0.25", "velocity=25:3490:11", 316.0 * 316},
    {"obliquity=0:79.92:0.08", "velocity=1:2998:3", 1000.0 * 1000},
};

std::vector<std::string> map_command(const MapSize& map, long jobs, const std::string& svg) {
  std::vector<std::string> argv = {NBLSWEEP_PATH, "--thickness", "0.3",       "--windscreen",
                                   "5.1",         "--hood",      "5.2",       "--vary",
                                   map.obliquity, "--vary",      map.velocity};
  if (jobs > 0) argv.insert(argv.end(), {"--jobs", std::to_string(jobs)});
  if (!svg.empty()) argv.insert(argv.end(), {"--svg", svg});
  return argv;
}

// Arguments: map size 0 to 2, with a chart or not, jobs (0: every core).
void BM_MapProcess(benchmark::State& state) {
  const MapSize& map = kMaps[state.range(0)];
  const std::string svg = state.range(1) ? temp_path("nbl_bench_map.svg") : "";
  const long jobs = static_cast<long>(state.range(2));
  double best = 0, peak = 0;
  for (auto _ : state) {
    const ProcessRun r = run_process(map_command(map, jobs, svg), "/dev/null", "/dev/null");
    if (r.status != 0) {
      state.SkipWithError("the sweep failed");
      return;
    }
    best = best == 0 ? r.seconds : std::min(best, r.seconds);
    peak = std::max(peak, r.peak_mb);
  }
  state.counters["points"] = map.points;
  state.counters["jobs"] =
      static_cast<double>(jobs > 0 ? static_cast<std::size_t>(jobs) : points::usable_cores());
  state.counters["best_ms"] = 1000 * best;
  state.counters["points/s"] = map.points / best;
  state.counters["peak_MB"] = peak;
  if (!svg.empty()) {
    state.counters["svg_KB"] = static_cast<double>(read_file(svg).size()) / 1024;
    std::remove(svg.c_str());
  }
}
BENCHMARK(BM_MapProcess)
    ->ArgNames({"size", "svg", "jobs"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {1, 4, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// Debian's interpreter, faster here than the python3 on PATH.
constexpr const char* kPython = "/usr/bin/python3";

// The 316 x 316 map (with its chart) against `yardstick.py --points 100000`.
void BM_MapAgainstYardstick(benchmark::State& state) {
  const MapSize& map = kMaps[1];
  const long jobs = static_cast<long>(state.range(0));
  const std::string svg = temp_path("nbl_bench_yardstick_map.svg");
  const std::string csv = temp_path("nbl_bench_yardstick.csv");
  Minimums m;
  for (auto _ : state) {
    const ProcessRun ours = run_process(map_command(map, jobs, svg), "/dev/null", "/dev/null");
    const ProcessRun theirs =
        run_process({kPython, NBL_YARDSTICK_PATH, "--points", "100000", "--out", csv},
                    "/dev/null", "/dev/null");
    if (ours.status != 0 || theirs.status != 0) {
      state.SkipWithError("a sweep failed");
      return;
    }
    m.add(theirs.seconds, ours.seconds);
  }
  state.counters["jobs"] =
      static_cast<double>(jobs > 0 ? static_cast<std::size_t>(jobs) : points::usable_cores());
  state.counters["ours_ms"] = 1000 * m.b;
  state.counters["yardstick_ms"] = 1000 * m.a;
  state.counters["times_faster"] = m.a / m.b;
  state.SetLabel(std::string("yardstick under ") + kPython);
  std::remove(svg.c_str());
  std::remove(csv.c_str());
}
BENCHMARK(BM_MapAgainstYardstick)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(7);

}  // namespace
}  // namespace nbl::bench
