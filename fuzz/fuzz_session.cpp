// libFuzzer target: arbitrary bytes as the answer stream of a whole session,
// run in-process on the batch side. Besides what the sanitizers catch, a
// session must end by itself with status 0 or 1, print no INF or NAN and
// print one complete results page per finished run; a fault aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/session_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string answers(reinterpret_cast<const char*>(data), size);
  const nbl::testing::SessionRun run = nbl::testing::run_session(answers);
  const std::vector<std::string> faults = nbl::testing::session_faults(run);
  if (!faults.empty()) {
    for (const std::string& fault : faults)
      std::fprintf(stderr, "session fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
