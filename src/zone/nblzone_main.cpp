// Entry point of nblzone: the arguments, stdout for the table or the summary,
// stderr for messages.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "console/exit_status.h"
#include "console/output_sink.h"
#include "sweep/chart_file.h"
#include "zone/zone.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  nbl::FdSink out = nbl::standard_output_sink();
  try {
    nbl::sweep::remove_temporary_chart_on_signals();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = nbl::zone::run_zone(args, out, std::cerr);
    if (status == nbl::kExitDone) nbl::close_standard_output();
    return status;
  } catch (const nbl::OutputFailed& failed) {
    std::cerr << "nblzone: cannot write the output: " << failed.what() << "\n";
    return nbl::kExitOutputFailed;
  } catch (const std::exception& e) {
    std::cerr << "nblzone: internal error: " << e.what() << "\n";
    return nbl::kExitInternalError;
  }
}
