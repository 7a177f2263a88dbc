// The immune-zone tool on a 40,000-yard range table, the example's rows from
// the muzzle out, both plates run and their thickness penetrated solved at
// every range: every 100 yards (401 ranges) in-process as a table, a summary
// and a chart, and as a whole process, on one thread; and every yard (40,001
// ranges) as a whole process on 8 pinned cores and on one, beside the
// previous build's nblzone on the same cores (side_by_side.h). The target is
// under a second for the table every yard on 8 cores.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "console/exit_status.h"
#include "console/output_sink.h"
#include "processes.h"
#include "side_by_side.h"
#include "zone/zone.h"

namespace nbl::bench {
namespace {

constexpr double kRanges = 401;

// The example table with the muzzle (0 yards, 2500 ft/sec, no fall) before
// its first row at 2,000 yards.
const std::string& table_path() {
  static const std::string path = [] {
    const std::string example = read_file(NBL_RANGE_TABLE_PATH);
    const std::size_t header_end = example.find('\n') + 1;
    const std::string p = temp_path("nbl_bench_range_table.csv");
    write_file(p, example.substr(0, header_end) + "0,2500,0,0\n" + example.substr(header_end));
    return p;
  }();
  return path;
}

// The README's example ship.
std::vector<std::string> zone_args() {
  return {"--range-table",  table_path(), "--diameter", "16",     "--weight",
          "2700",           "--belt",     "12.2",       "--deck", "6",
          "--belt-incline", "19",         "--step",     "100"};
}

// In-process on one thread.
void run(benchmark::State& state, std::vector<std::string> args) {
  args.insert(args.end(), {"--jobs", "1"});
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

// The whole process, start to exit, on one thread.
void BM_ZoneProcess(benchmark::State& state) {
  std::vector<std::string> argv = zone_args();
  argv.insert(argv.begin(), NBLZONE_PATH);
  argv.insert(argv.end(), {"--jobs", "1"});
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

// Argument: the cores. The table every yard, 40,001 ranges, on that many
// pinned cores with as many threads, beside the previous nblzone on the same
// cores (which ran on one thread, and took no --jobs).
void BM_ZoneEveryYardBesidePrevious(benchmark::State& state) {
  const std::string previous = previous_tool("nblzone");
  if (previous.empty()) {
    state.SkipWithError("NBL_PREVIOUS_TOOLS is not set");
    return;
  }
  const std::size_t cores = static_cast<std::size_t>(state.range(0));
  std::vector<std::string> args = zone_args();
  args.back() = "1";  // --step 1
  std::vector<std::string> a = {previous}, b = {NBLZONE_PATH};
  a.insert(a.end(), args.begin(), args.end());
  b.insert(b.end(), args.begin(), args.end());
  b.insert(b.end(), {"--jobs", std::to_string(cores)});
  side_by_side(state, pinned(a, cores), pinned(b, cores), 40001);
  state.counters["under_1s"] = state.counters["seconds_median"].value < 1 ? 1 : 0;
}
BENCHMARK(BM_ZoneEveryYardBesidePrevious)
    ->ArgName("cores")
    ->Arg(8)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace nbl::bench
