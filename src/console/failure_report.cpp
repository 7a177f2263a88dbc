// The exit statuses of write failures and escaped exceptions.
#include "console/failure_report.h"

#include <exception>

#include "console/exit_status.h"
#include "console/output_sink.h"

namespace nbl {

namespace {

void report_lost_output(const char* program, std::ostream& errors, const OutputFailed& failed) {
  errors << program << ": cannot write the output: " << failed.what() << "\n";
}

}  // namespace

int run_reporting_failures(const char* program, const std::function<int()>& session,
                           const std::function<void()>& close_output, std::ostream& errors) {
  int status;
  try {
    status = session();
  } catch (const OutputFailed& failed) {
    // A lost output is never a success, whatever the input did.
    report_lost_output(program, errors, failed);
    return kExitOutputFailed;
  } catch (const std::exception& error) {
    errors << program << ": internal error: " << error.what() << "\n";
    status = kExitInternalError;
  } catch (...) {
    errors << program << ": internal error: unknown exception\n";
    status = kExitInternalError;
  }
  try {
    close_output();
  } catch (const OutputFailed& failed) {
    report_lost_output(program, errors, failed);
    return kExitOutputFailed;
  }
  return status;
}

}  // namespace nbl
