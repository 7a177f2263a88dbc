// The calculator's help: fits the 80-column screen and holds the exit
// statuses of the tools' shared table, the input-ended one included, before
// the other tools and the examples.
#include "calculator/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console/exit_status.h"

namespace nbl {
namespace {

TEST(CalculatorHelp, FitsTheScreenWithTheExitStatusesTheOtherToolsAndExamples) {
  const std::string help = calculator_help_text();
  const std::size_t statuses =
      help.find(exit_status_help(true, "the output (the session's text, the help)"));
  const std::size_t see_also = help.find("\nSee also:\n  nblsweep(1)");
  const std::size_t examples = help.find("\nExamples:\n  ");
  EXPECT_NE(statuses, std::string::npos);
  EXPECT_LT(statuses, see_also);
  EXPECT_LT(see_also, examples);
  EXPECT_NE(help.find("  nblzone(1)"), std::string::npos);
  for (const char* text : {"--help", "-h", "--version", "standard input", "1,500 is 1"})
    EXPECT_NE(help.find(text), std::string::npos) << text;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
}  // namespace nbl
