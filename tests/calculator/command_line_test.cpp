// The calculator's help: fits the 80-column screen and ends with the exit
// statuses of both tools' shared table, the input-ended one included.
#include "calculator/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console/exit_status.h"

namespace nbl {
namespace {

TEST(CalculatorHelp, FitsTheScreenAndEndsWithTheExitStatuses) {
  const std::string help = calculator_help_text();
  const std::string statuses = exit_status_help(true);
  ASSERT_GE(help.size(), statuses.size());
  EXPECT_EQ(help.substr(help.size() - statuses.size()), statuses);
  for (const char* text : {"--help", "--version", "standard input"})
    EXPECT_NE(help.find(text), std::string::npos) << text;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
}  // namespace nbl
