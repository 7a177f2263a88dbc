// The immune-zone tool on the example range table, 2,000 to 40,000 yards
// every 100 yards (381 ranges), both plates run and their thickness
// penetrated solved at every range: in-process as a table, a summary and a
// chart, and as a whole process on one core. The target is under a second
// for the table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "console/exit_status.h"
#include "console/output_sink.h"
#include "processes.h"
#include "zone/zone.h"

namespace nbl::bench {
namespace {

constexpr double kRanges = 381;

std::vector<std::string> zone_args() {
  return {"--range-table",  NBL_RANGE_TABLE_PATH,
          "--diameter",     "16",
          "--weight",       "2700",
          "--cap",          "20",
          "--cap-number",   "1",
          "--belt",         "12.2",
          "--belt-incline", "19",
          "--deck",         "5.3",
          "--step",         "100"};
}

void run(benchmark::State& state, std::vector<std::string> args) {
  std::ostringstream err;
  for (auto _ : state) {
    nbl::StringSink out;
    if (nbl::zone::run_zone(args, out, err) != nbl::kExitDone) {
      state.SkipWithError("the zone failed");
      return;
    }
    benchmark::DoNotOptimize(out.text().data());
  }
  state.counters["ranges/s"] = benchmark::Counter(kRanges * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

void BM_ZoneTable(benchmark::State& state) { run(state, zone_args()); }
BENCHMARK(BM_ZoneTable)->Unit(benchmark::kMillisecond);

void BM_ZoneSummary(benchmark::State& state) {
  std::vector<std::string> args = zone_args();
  args.push_back("--summary");
  run(state, args);
}
BENCHMARK(BM_ZoneSummary)->Unit(benchmark::kMillisecond);

void BM_ZoneSummaryAndChart(benchmark::State& state) {
  std::vector<std::string> args = zone_args();
  const std::string svg = temp_path("nbl_bench_zone.svg");
  args.insert(args.end(), {"--summary", "--svg", svg});
  run(state, args);
  std::remove(svg.c_str());
}
BENCHMARK(BM_ZoneSummaryAndChart)->Unit(benchmark::kMillisecond);

// The whole process, start to exit; nblzone runs on one thread.
void BM_ZoneProcess(benchmark::State& state) {
  std::vector<std::string> argv = zone_args();
  argv.insert(argv.begin(), NBLZONE_PATH);
  double best = 0;
  for (auto _ : state) {
    const ProcessRun r = run_process(argv, "/dev/null", "/dev/null");
    if (r.status != 0) {
      state.SkipWithError("the zone failed");
      return;
    }
    best = best == 0 ? r.seconds : std::min(best, r.seconds);
  }
  state.counters["ranges"] = kRanges;
  state.counters["best_ms"] = 1000 * best;
  state.counters["under_1s"] = best < 1 ? 1 : 0;
}
BENCHMARK(BM_ZoneProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace nbl::bench
