// Many ships and guns: 10 ships of two parts against 10 guns, each gun's
// 40,000-yard table (the example's rows from the muzzle out) sampled every
// 100 yards, 200 zones of 401 ranges. In-process on 1 and on 8 threads side
// by side, and the whole process on 8 threads; the target is under 2 s on 8
// cores. The input is checked first: 200 pairs, each of 401 ranges.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "console/exit_status.h"
#include "console/output_sink.h"
#include "processes.h"
#include "zone/zone.h"

namespace nbl::bench {
namespace {

constexpr int kShips = 10, kParts = 2, kGuns = 10;

// The example table with the muzzle before its first row.
std::string table_text() {
  const std::string example = read_file(NBL_RANGE_TABLE_PATH);
  const std::size_t header_end = example.find('\n') + 1;
  return example.substr(0, header_end) + "0,2500,0,0\n" + example.substr(header_end);
}

struct Files {
  std::string ships, guns;
};

// Ships from light cruisers to battleships, guns from 8 to 18 inches, each
// gun with its own copy of the table.
const Files& files() {
  static const Files f = [] {
    Files made{temp_path("nbl_bench_ships.csv"), temp_path("nbl_bench_guns.csv")};
    std::string ships = "ship,part,belt,belt-incline,deck\n";
    for (int s = 0; s < kShips; ++s) {
      const double belt = 5 + 1.2 * s, deck = 2 + 0.5 * s;
      for (int p = 0; p < kParts; ++p) {
        ships += "ship " + std::to_string(s) + ",part " + std::to_string(p) + "," +
                 std::to_string(belt + p) + "," + std::to_string(5 * p) + "," +
                 std::to_string(deck + 0.5 * p) + "\n";
      }
    }
    write_file(made.ships, ships);
    std::string guns = "gun,range-table,step,diameter,weight\n";
    const std::string table = table_text();
    for (int g = 0; g < kGuns; ++g) {
      const double D = 8 + g * 10.0 / (kGuns - 1);
      const std::string path = temp_path("nbl_bench_gun" + std::to_string(g) + ".csv");
      write_file(path, table);
      guns += "gun " + std::to_string(g) + "," + path + ",100," + std::to_string(D) + "," +
              std::to_string(0.6 * D * D * D) + "\n";
    }
    write_file(made.guns, guns);
    return made;
  }();
  return f;
}

std::vector<std::string> pairs_args(const std::string& jobs) {
  return {"--ships", files().ships, "--guns", files().guns, "--summary", "--jobs", jobs};
}

// The input is what the benchmark claims: one CSV row at least for each of
// the 200 pairs, and 401 ranges in each table at the step.
bool input_checked() {
  nbl::StringSink out;
  std::ostringstream err;
  std::vector<std::string> args = pairs_args("8");
  args.erase(std::find(args.begin(), args.end(), "--summary"));
  if (nbl::zone::run_zone(args, out, err) != nbl::kExitDone) return false;
  const std::string& text = out.text();
  const auto rows = std::count(text.begin(), text.end(), '\n') - 1;
  nbl::StringSink one;
  const std::vector<std::string> single = {
      "--range-table", temp_path("nbl_bench_gun0.csv"), "--belt", "10", "--step", "100"};
  if (nbl::zone::run_zone(single, one, err) != nbl::kExitDone) return false;
  const std::string& t = one.text();
  return rows >= kShips * kParts * kGuns && std::count(t.begin(), t.end(), '\n') == 1 + 401;
}

void run(benchmark::State& state, const std::string& jobs) {
  if (!input_checked()) {
    state.SkipWithError("the input is not 200 pairs of 401 ranges");
    return;
  }
  const std::vector<std::string> args = pairs_args(jobs);
  std::ostringstream err;
  for (auto _ : state) {
    nbl::StringSink out;
    if (nbl::zone::run_zone(args, out, err) != nbl::kExitDone) {
      state.SkipWithError("the zones failed");
      return;
    }
    benchmark::DoNotOptimize(out.text().data());
  }
  state.counters["zones/s"] =
      benchmark::Counter(kShips * kParts * kGuns * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

void BM_ZonePairs(benchmark::State& state) { run(state, std::to_string(state.range(0))); }
BENCHMARK(BM_ZonePairs)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole process on 8 threads, start to exit: the best of five.
void BM_ZonePairsProcess(benchmark::State& state) {
  if (!input_checked()) {
    state.SkipWithError("the input is not 200 pairs of 401 ranges");
    return;
  }
  std::vector<std::string> argv = pairs_args("8");
  argv.insert(argv.begin(), NBLZONE_PATH);
  double best = 0;
  for (auto _ : state) {
    const ProcessRun r = run_process(argv, "/dev/null", "/dev/null");
    if (r.status != 0) {
      state.SkipWithError("the zones failed");
      return;
    }
    best = best == 0 ? r.seconds : std::min(best, r.seconds);
  }
  state.counters["zones"] = kShips * kParts * kGuns;
  state.counters["best_ms"] = 1000 * best;
  state.counters["under_2s"] = best < 2 ? 1 : 0;
}
BENCHMARK(BM_ZonePairsProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace nbl::bench
