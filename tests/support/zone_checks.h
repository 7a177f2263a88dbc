// One run of the immune-zone tool in-process on a range table of any bytes,
// its chart held to a scratch folder, and the checks every run must pass
// however wild its command line and its table: a defined status, one short
// line for a refusal, a table of the tool's columns or a summary with no INF,
// NAN or control character, a well-formed chart, nothing left behind and the
// range table untouched. Used by the zone fuzzer and its replay.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "support/sweep_checks.h"

namespace nbl::testing {

// The range table's name in the scratch folder.
extern const char* const kRangeTableName;

struct ZoneRun {
  std::vector<std::string> args;  // as run: the chart and the range table confined
  int status = -1;
  std::string out;
  std::string err;
};

// Resets the scratch folder, puts `table` in it as the range table and runs
// the tool on `args`, every --svg confined as the sweep's are and every
// --range-table, --ships and --guns naming the scratch file (a range table
// is put first when neither it nor a guns file is given).
ZoneRun run_confined_zone(const std::vector<std::string>& args, ChartScratch& scratch,
                          const std::string& table);

// The faults of one run, each a short description; empty when it is sound.
std::vector<std::string> zone_faults(const ZoneRun& run, const ChartScratch& scratch);

// Whether the zone works out at most `most` ranges, judged before it runs
// from the table as the tool reads it: its samples, and its limits refined
// every 10 yards at a thirty-second of a sample each (they solve nothing). A
// command line or a table the tool refuses is small.
bool is_small_zone(const std::vector<std::string>& args, ChartScratch& scratch,
                   const std::string& table, std::size_t most);

}  // namespace nbl::testing
