// libFuzzer target: arbitrary bytes as the sweep tool's command line, one
// argument per line (a NUL byte also ends one), run in-process with every
// chart confined to a scratch folder of this process. Besides what the
// sanitizers catch, every run must pass the sweep checks (status, message,
// one CSV row per point, no INF or NAN in the table or the chart, a whole
// chart, nothing left behind); a fault aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/sweep_checks.h"

namespace {

// Sweeps of more points only repeat the same code, far slower.
constexpr std::size_t kMostPoints = 4096;

std::vector<std::string> arguments(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  std::string arg;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\n' || c == '\0') {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += c;
    }
  }
  // A last line without its line end is an argument too.
  if (!arg.empty()) args.push_back(arg);
  return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One folder for the whole process, removed when it exits.
  static nbl::testing::ChartScratch scratch;
  const std::vector<std::string> args = arguments(data, size);
  // -1: too large a sweep is not worth keeping in the corpus.
  if (!nbl::testing::is_small_sweep(args, kMostPoints)) return -1;
  const nbl::testing::SweepRun run = nbl::testing::run_confined_sweep(args, scratch);
  const std::vector<std::string> faults = nbl::testing::sweep_faults(run, scratch);
  if (!faults.empty()) {
    std::fprintf(stderr, "sweep fault: nblsweep %s\n",
                 nbl::testing::command_line(run.args).c_str());
    for (const std::string& fault : faults) std::fprintf(stderr, "  %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
