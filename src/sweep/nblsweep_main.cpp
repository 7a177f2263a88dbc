// Entry point of nblsweep: the tools' frame around the sweep, a chart's
// temporary file removed on a deadly signal, and, when stderr is a terminal,
// the progress line there (not when the table itself goes to that terminal,
// where the line would overwrite it).
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "charts/chart_file.h"
#include "console/terminal_conventions.h"
#include "console/tool_frame.h"
#include "sweep/sweep.h"

int main(int argc, char** argv) {
  nbl::charts::remove_temporary_chart_on_signals();
  nbl::sweep::SweepEnvironment env;
  if (::isatty(STDERR_FILENO) == 1 && ::isatty(STDOUT_FILENO) != 1) {
    env.progress = &std::cerr;
    env.progress_conventions =
        nbl::conventions_from_environment(std::getenv("TERM"), std::getenv("NO_COLOR"));
  }
  return nbl::run_tool(
      "nblsweep", argc, argv,
      [&env](const std::vector<std::string>& args, nbl::OutputSink& out, std::ostream& err) {
        return nbl::sweep::run_sweep(args, out, err, env);
      });
}
