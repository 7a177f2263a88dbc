// The program as started from the command line: chooses the console sides for
// this stdin and stdout, keeps the terminal safe, runs the driver.
#pragma once

#include <functional>
#include <ostream>

namespace nbl {

int run_from_main(int argc, char** argv);

// Runs `session` (the console and the driver around it; the terminal is put
// back when it returns or throws), then `close_output`, and turns what escaped
// into one line on `errors` and the exit status: a write that failed gives 3,
// also after an internal error; any other exception is an internal error, 4.
int run_reporting_failures(const std::function<int()>& session,
                           const std::function<void()>& close_output, std::ostream& errors);

}  // namespace nbl
