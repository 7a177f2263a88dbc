// The tools' one grammar of a command line: each fault in its words, in the
// order of the arguments, and --help and --version noted wherever they stand.
#include "console/tool_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nbl {
namespace {

const ToolOption kRows[] = {{"file", "FILE", ""},
                            {"flag", nullptr, ""},
                            {"many", "X", "", true},
                            {"answer", nullptr, "", false, true}};

const ToolOption* find(std::string_view name) {
  for (const ToolOption& row : kRows) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

struct Parse {
  std::string fault;
  std::vector<std::string> taken;  // NAME=VALUE in order
  ArgumentsSeen seen;
};

Parse parse(const std::vector<std::string>& args) {
  Parse p;
  const ToolGrammar grammar{
      find, {"file", "flag", "many", "answer", "help", "version"}, "Y and N are for files"};
  p.fault = parse_arguments(
      args, grammar,
      [&p](const ToolOption& o, const std::string& value) {
        if (value == "bad") return "--" + std::string(o.name) + " bad: refused";
        p.taken.push_back(std::string(o.name) + "=" + value);
        return std::string();
      },
      p.seen);
  return p;
}

TEST(ToolFrame, OptionsTakenInOrderWithTheirValues) {
  const Parse p =
      parse({"--file", "a.csv", "--flag", "--many=1", "--many", "2", "-h", "--version"});
  EXPECT_EQ(p.fault, "");
  EXPECT_EQ(p.taken, (std::vector<std::string>{"file=a.csv", "flag=", "many=1", "many=2"}));
  EXPECT_TRUE(p.seen.help);
  EXPECT_TRUE(p.seen.version);
  // A value is never itself taken for an option.
  EXPECT_EQ(parse({"--file", "--flag"}).taken, std::vector<std::string>{"file=--flag"});
}

TEST(ToolFrame, TheFirstFaultInItsWords) {
  const struct {
    std::vector<std::string> args;
    const char* fault;
  } cases[] = {
      {{"stray"}, "unexpected argument stray (see --help)"},
      {{"--help", "--nope"}, "unknown option --nope (see --help)"},
      // The nearest option when one is close: a letter left out, two swapped.
      {{"--fiel", "a"}, "unknown option --fiel: did you mean --file? (see --help)"},
      {{"--mnay"}, "unknown option --mnay: did you mean --many? (see --help)"},
      {{"--help=1"}, "--help takes no value (given 1)"},
      {{"--flag=Y"}, "--flag takes no value (given Y)"},
      // A value after a flag is the flag's, also as the next argument; a Y/N
      // answer says where Y and N belong.
      {{"--flag", "Y"}, "--flag takes no value (given Y)"},
      {{"--answer", "N"},
       "--answer takes no value (given N): a Y/N answer is Y when given and N when not; Y and N "
       "are for files"},
      {{"--many", "1", "stray"}, "unexpected argument stray (see --help)"},
      {{"--file"}, "--file needs a value"},
      {{"--file", "a", "--file", "b"}, "--file is given twice"},
      {{"--file", "bad", "stray"}, "--file bad: refused"},
      {{"--many", "1", "--flag", "--flag", "--nope"}, "--flag is given twice"},
  };
  for (const auto& c : cases) EXPECT_EQ(parse(c.args).fault, c.fault) << c.fault;
}

}  // namespace
}  // namespace nbl
