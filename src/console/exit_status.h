// The exit statuses of the three tools, one table.
#pragma once

#include <string>

namespace nbl {

enum ExitStatus : int {
  kExitDone = 0,
  kExitInputEnded = 1,     // the calculator's input ended before a run was complete
  kExitUsage = 2,          // a bad command line or a refused value
  kExitOutputFailed = 3,   // an output (transcript, table or chart) could not be written
  kExitInternalError = 4,  // an internal error: an exception that escaped
};

// The table as the tools' help prints it; the input-ended row only for the
// calculator, and status 3 in the words of what the tool writes ("the table
// or the chart").
std::string exit_status_help(bool with_input_ended, const char* outputs);

}  // namespace nbl
