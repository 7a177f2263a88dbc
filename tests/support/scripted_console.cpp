// The whole calculator run in-process on a script.
#include "support/scripted_console.h"

#include "calculator/driver.h"

namespace nbl::testing {

// Runs the calculator on scripted answers and gathers its status and both texts; the output is
// read after the run, through text(), which flushes first.
Transcript run_transcript(const std::string& answers) {
  ScriptedConsole scripted(answers);
  std::ostringstream errors;
  Transcript t;
  t.status = run_calculator(scripted.console(), errors);
  t.output = scripted.text();
  t.errors = errors.str();
  return t;
}

// {"60", "Y"} gives "60\nY\n"; an empty list gives an empty string.
std::string lines(std::initializer_list<const char*> answers) {
  std::string joined;
  for (const char* a : answers) {
    joined += a;
    joined += '\n';
  }
  return joined;
}

}  // namespace nbl::testing
