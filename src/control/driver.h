// The main sequence: start-up, introduction, input header, then the run loop
// of dialog, key wait, model, results page and another-run question.
#pragma once

#include <ostream>

namespace nbl {

class Console;

// Exit statuses of the calculator.
enum ExitStatus : int {
  kExitNormal = 0,      // No at the another-run question, or input ended there
  kExitInputEnded = 1,  // input ended anywhere else
  kExitUsage = 2,       // arguments given
};

// Runs the whole program on the console and returns its exit status. End of
// input is caught here and nowhere else; its message goes to `errors`.
int run_calculator(Console& console, std::ostream& errors);

}  // namespace nbl
