// What escapes a tool becomes one line on stderr and an exit status.
#include "console/failure_report.h"

#include <errno.h>
#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include "console/exit_status.h"
#include "console/output_sink.h"

namespace nbl {
namespace {

// Each row hands run_reporting_failures a session and a step that closes the output, then compares
// the returned status with the text on the error stream. A session that returns passes its status
// on unless the close fails; one that throws is given a status by the kind of exception.
TEST(RunReportingFailures, EscapedExceptionsGiveTheirStatusAndOneLine) {
  // Asked of reason_text, not spelled out, so the rows hold for whatever wording it gives.
  const std::string lost = reason_text(ENOSPC);
  auto fine = [] {};
  auto lose_output = [] { throw OutputFailed(ENOSPC); };
  const struct {
    const char* what;
    // The sessions that only throw need their "-> int", since a lambda deduced as void does not
    // fit this type.
    std::function<int()> session;
    std::function<void()> close_output;
    int status;
    std::string errors;
  } cases[] = {
      {"a session that ends by itself", [] { return kExitInputEnded; }, fine, kExitInputEnded, ""},
      {"a failed write", []() -> int { throw OutputFailed(EPIPE); }, fine, kExitOutputFailed,
       "nblcalc: cannot write the output: " + reason_text(EPIPE) + "\n"},
      {"a failed close after a good session", [] { return kExitDone; }, lose_output,
       kExitOutputFailed, "nblcalc: cannot write the output: " + lost + "\n"},
      {"out of memory", []() -> int { throw std::bad_alloc(); }, fine, kExitInternalError,
       "nblcalc: internal error: std::bad_alloc\n"},
      {"any other exception", []() -> int { throw std::logic_error("no such page"); }, fine,
       kExitInternalError, "nblcalc: internal error: no such page\n"},
      {"something not an exception", []() -> int { throw 13; }, fine, kExitInternalError,
       "nblcalc: internal error: unknown exception\n"},
      {"an internal error, then a lost write", []() -> int { throw std::runtime_error("x"); },
       lose_output, kExitOutputFailed,
       "nblcalc: internal error: x\nnblcalc: cannot write the output: " + lost + "\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream errors;
    // The close step runs even after a session that threw: the last row expects both lines, and
    // the lost output decides the status.
    EXPECT_EQ(run_reporting_failures("nblcalc", c.session, c.close_output, errors), c.status)
        << c.what;
    EXPECT_EQ(errors.str(), c.errors) << c.what;
  }
}

}  // namespace
}  // namespace nbl
