// libFuzzer target: arbitrary bytes as a cases file, with a command line of
// the sweep tool before them (one argument a line up to the first empty
// line), run in-process with every chart confined to a scratch folder of this
// process and the file in it as cases.csv (given with --cases unless the
// command line names a cases file itself). Besides what the sanitizers catch,
// every run must pass the sweep checks (status, one short line of message
// without control characters, the rows of every case under its own name, no
// INF or NAN or control character in the table, a well-formed chart, nothing
// left behind) and leave the cases file as it was; a fault aborts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "support/sweep_checks.h"
#include "support/text_checks.h"

namespace {

// Sweeps of more points only repeat the same code, far slower.
constexpr std::size_t kMostPoints = 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One folder for the whole process, removed when it exits.
  static nbl::testing::ChartScratch scratch;
  nbl::fuzzing::ArgumentsAndFile input = nbl::fuzzing::split_input(data, size);
  bool named = false;
  for (const std::string& arg : input.args)
    named = named || arg == "--cases" || nbl::testing::starts_with(arg, "--cases=");
  if (!named) input.args.insert(input.args.begin(), {"--cases", "cases.csv"});
  // -1: too large a sweep is not worth keeping in the corpus. The file has at
  // most one case a line.
  const std::size_t lines =
      1 + static_cast<std::size_t>(std::count(input.file.begin(), input.file.end(), '\n'));
  if (!nbl::testing::is_small_sweep(input.args, kMostPoints, lines)) return -1;
  const nbl::testing::SweepRun run =
      nbl::testing::run_confined_sweep(input.args, scratch, {{"cases.csv", input.file}});
  const std::vector<std::string> faults = nbl::testing::sweep_faults(run, scratch);
  if (!faults.empty()) {
    std::fprintf(stderr, "cases fault: nblsweep %s\n",
                 nbl::testing::command_line(run.args).c_str());
    for (const std::string& fault : faults) std::fprintf(stderr, "  %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
