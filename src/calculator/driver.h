// The main sequence: start-up, introduction, input header, then the run loop
// of dialog, key wait, model, results page and another-run question.
#pragma once

#include <ostream>

#include "console/exit_status.h"

namespace nbl {

class Console;

// Runs the whole program on the console and returns its exit status: done
// after No at the another-run question or an input that ended there, input
// ended anywhere else. End of input is caught here and nowhere else; its
// message goes to `errors`. A write that fails propagates as OutputFailed.
int run_calculator(Console& console, std::ostream& errors);

}  // namespace nbl
