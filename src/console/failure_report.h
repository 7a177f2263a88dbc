// What escapes a tool's run becomes one line on stderr and an exit status,
// the same way in every tool.
#pragma once

#include <functional>
#include <ostream>

namespace nbl {

// Runs `session`, then `close_output`, and turns what escaped into one line
// on `errors` starting with the program's name, and the exit status: a write
// that failed gives 3, also after an internal error; any other exception is
// an internal error, 4. Otherwise the session's own status.
int run_reporting_failures(const char* program, const std::function<int()>& session,
                           const std::function<void()>& close_output, std::ostream& errors);

}  // namespace nbl
