// nblsweep run in-process for tests: its status and what it wrote, and the
// cells of its rows.
#pragma once

#include <string>
#include <vector>

namespace nbl::testing {

struct ToolRun {
  int status = 0;
  std::string out, err;
};

// The sweep tool on these arguments (without the program name).
ToolRun run_sweep_tool(const std::vector<std::string>& args);

// The parts of a text between separators; a text without one is one part.
std::vector<std::string> split(const std::string& text, char separator);

}  // namespace nbl::testing
