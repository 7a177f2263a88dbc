// The immune-zone tool: a ship's belt and deck against a gun's range table,
// as a CSV table of every range, a summary of the zones, and a chart.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "console/output_sink.h"

namespace nbl::zone {

// The whole tool on its arguments (without the program name): the table or
// the summary on `out`, help on `out`, one-line messages on `err`. Returns the
// exit status: done, a bad command line, refused value or faulty range table
// (nothing written), or an output that could not be written.
int run_zone(const std::vector<std::string>& args, OutputSink& out, std::ostream& err);

}  // namespace nbl::zone
