// Named command lines of one run each that between them reach every covering,
// clamp and guard of the results page: the cases that the sweep's parity
// test (its values against the calculator's page) and its format tests (the
// JSON Lines against the CSV) both run.
#pragma once

#include <string>
#include <vector>

namespace nbl::testing {

struct NamedRun {
  const char* name;
  std::vector<std::string> args;
};

const std::vector<NamedRun>& one_run_cases();

}  // namespace nbl::testing
