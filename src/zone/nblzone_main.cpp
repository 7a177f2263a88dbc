// Entry point of nblzone: the arguments, stdout for the table or the summary,
// stderr for messages.
#include <iostream>
#include <string>
#include <vector>

#include "charts/chart_file.h"
#include "console/exit_status.h"
#include "console/failure_report.h"
#include "console/output_sink.h"
#include "zone/zone.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  nbl::FdSink out = nbl::standard_output_sink();
  int status = nbl::kExitDone;
  return nbl::run_reporting_failures(
      "nblzone",
      [&] {
        nbl::charts::remove_temporary_chart_on_signals();
        const std::vector<std::string> args(argv + 1, argv + argc);
        status = nbl::zone::run_zone(args, out, std::cerr);
        return status;
      },
      [&] {
        if (status == nbl::kExitDone) nbl::close_standard_output();
      },
      std::cerr);
}
