// The calculator's command line: none runs the dialog; --help (-h) or
// --version answers on standard output and ends; anything else is a usage
// error.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "console/output_sink.h"

namespace nbl {

// What --help prints: the program, batch input, the options and the exit statuses.
std::string calculator_help_text();

// Answers the arguments (without the program name), which are not empty: the
// help or the version on `out` with status done (the help when both are
// asked), or one line naming the fault on `errors` with the usage status. A
// failed write propagates as OutputFailed.
int answer_arguments(const std::vector<std::string>& args, OutputSink& out, std::ostream& errors);

}  // namespace nbl
