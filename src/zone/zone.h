// The immune-zone tool: a ship's belt and deck against a gun's range table,
// as a CSV table of every range, a summary of the zones, and a chart.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "console/output_sink.h"
#include "zone/zone_rows.h"

namespace nbl::zone {

// What the library gives the tool in place of files, and takes of it.
struct ZoneEnvironment {
  // The range table's text, named in messages by --range-table, in place of
  // reading that file.
  const std::string* range_table_text = nullptr;
  // When set, the chart goes here, not to the --svg file.
  OutputSink* chart = nullptr;
  // Each row of the table as it is written.
  std::function<void(const ZoneRow&)> row;
};

// The whole tool on its arguments (without the program name): the table or
// the summary on `out`, help on `out`, one-line messages on `err`. Returns the
// exit status: done, a bad command line, refused value or faulty range table
// (nothing written), or an output that could not be written.
int run_zone(const std::vector<std::string>& args, OutputSink& out, std::ostream& err,
             const ZoneEnvironment& env = {});

}  // namespace nbl::zone
