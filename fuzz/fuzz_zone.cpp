// libFuzzer target: nblzone's command line (one argument a line up to the
// first empty line) and arbitrary bytes as its range table after it, run
// in-process with the chart confined to a scratch folder of this process and
// the table in it (every --range-table names it, and so do --ships and
// --guns, the bytes then being a ships or a guns file; a range table is
// given first when the command line has none and no guns file). Besides what the sanitizers catch,
// every run must pass the zone checks (status, one short line of message without control
// characters, a table of the tool's columns or a summary with no INF, NAN or
// control character, a well-formed chart, nothing left behind, the range
// table as it was); a fault aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "support/sweep_checks.h"
#include "support/zone_checks.h"

namespace {

constexpr std::size_t kMostRanges = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One folder for the whole process, removed when it exits.
  static nbl::testing::ChartScratch scratch;
  const nbl::fuzzing::ArgumentsAndFile input = nbl::fuzzing::split_input(data, size);
  // -1: a zone of more ranges only repeats the same code, far slower.
  if (!nbl::testing::is_small_zone(input.args, scratch, input.file, kMostRanges)) return -1;
  const nbl::testing::ZoneRun run =
      nbl::testing::run_confined_zone(input.args, scratch, input.file);
  const std::vector<std::string> faults = nbl::testing::zone_faults(run, scratch);
  if (!faults.empty()) {
    std::fprintf(stderr, "zone fault: nblzone %s\n", nbl::testing::command_line(run.args).c_str());
    for (const std::string& fault : faults) std::fprintf(stderr, "  %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
