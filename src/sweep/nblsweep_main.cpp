// Entry point of nblsweep: the arguments, stdout for the CSV, and stderr for
// messages and, on a terminal, the progress line (not when the table itself
// goes to that terminal, where the line would overwrite it).
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "charts/chart_file.h"
#include "console/exit_status.h"
#include "console/failure_report.h"
#include "console/output_sink.h"
#include "sweep/sweep.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  nbl::FdSink out = nbl::standard_output_sink();
  int status = nbl::kExitDone;
  return nbl::run_reporting_failures(
      "nblsweep",
      [&] {
        nbl::charts::remove_temporary_chart_on_signals();
        const std::vector<std::string> args(argv + 1, argv + argc);
        nbl::sweep::SweepEnvironment env;
        if (::isatty(STDERR_FILENO) == 1 && ::isatty(STDOUT_FILENO) != 1) env.progress = &std::cerr;
        status = nbl::sweep::run_sweep(args, out, std::cerr, env);
        return status;
      },
      [&] {
        if (status == nbl::kExitDone) nbl::close_standard_output();
      },
      std::cerr);
}
