// The sweep tool in-process, for tests.
#include "support/sweep_runs.h"

#include <sstream>

#include "console/output_sink.h"
#include "sweep/sweep.h"

namespace nbl::testing {

// Catches the tool's table and messages in memory, so that a test reads status, output and errors
// without starting a process.
ToolRun run_sweep_tool(const std::vector<std::string>& args) {
  StringSink out;
  std::ostringstream err;
  const int status = sweep::run_sweep(args, out, err);
  return {status, out.text(), err.str()};
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  // What follows the last separator, even when empty: "a,b," gives "a", "b" and "".
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace nbl::testing
