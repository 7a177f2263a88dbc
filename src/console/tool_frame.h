// What the three tools share around their work: the entry point that turns
// escaped failures into one line and an exit status, the version line, and
// the command line's grammar and the words of its faults.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "console/output_sink.h"

namespace nbl {

// A tool's work on its arguments (without the program name): its output on
// `out`, its one-line messages on `err`; the exit status.
using ToolRun =
    std::function<int(const std::vector<std::string>& args, OutputSink& out, std::ostream& err)>;

// main() of a tool: standard output as a checked sink, the run, then
// standard output closed and checked unless the run already reported a lost
// output; whatever escapes becomes one line under the tool's name and its
// status (see failure_report.h).
int run_tool(const char* name, int argc, char** argv, const ToolRun& run);

// "nblsweep 1.0.0\n".
std::string version_line(std::string_view tool);

// One example of a tool's use for the end of its help: the command, in
// lines of at most 72 characters (continued with a backslash), and what it
// does, in lines of at most 76.
struct HelpExample {
  const char* command;
  const char* what;
};

// The end of a tool's help: "See also:" with the other two tools and what
// each is for, then "Examples:", each command with what it does under it.
std::string help_ending(std::string_view tool, const std::vector<HelpExample>& examples);

// The answer to --help or --version when either was asked (the help first):
// written on `out` (a failed write throws OutputFailed) and the status done;
// nothing when neither was asked.
std::optional<int> answer_help_or_version(bool help, bool version, std::string_view tool,
                                          const std::function<std::string()>& help_text,
                                          OutputSink& out);

// One option of a tool's table.
struct ToolOption {
  const char* name;      // without the dashes
  const char* value;     // the name of its value in the help ("FILE"); nullptr for a flag
  const char* help;      // what it does, for the help text
  bool repeats = false;  // may be given more than once
  bool yes_no = false;   // a flag that answers a Y/N question with Y
};

// --help, -h and --version, the same in every tool of many runs.
inline constexpr ToolOption kHelpOption = {"help", nullptr, "this text"};
inline constexpr ToolOption kVersionOption = {"version", nullptr, "the version"};
bool is_help(std::string_view arg);
bool is_version(std::string_view arg);

// An argument split as the tools read it: "--NAME=VALUE", "--NAME", or one
// that is not an option.
struct Argument {
  bool is_option = false;
  std::string name;  // without the dashes
  std::optional<std::string> value;
};
Argument split_argument(const std::string& arg);

// What a tool's command line is read by: the row of each option, and the
// words that depend on the tool.
struct ToolGrammar {
  // The row of an option by its name, or nullptr.
  std::function<const ToolOption*(std::string_view)> find;
  // Every option the tool takes, for the nearest one to a misspelt name.
  std::vector<std::string> names;
  // Where else a Y/N answer is written as Y or N, said when a Y/N flag is
  // given a value ("Y and N are for ..."); empty: nowhere.
  std::string yes_no_elsewhere;
};

// The words of a command line's faults, the same in every tool.
std::string unexpected_argument(std::string_view arg);
// "unknown option --thicknes: did you mean --thickness? (see --help)", the
// nearest of `names` when one is close.
std::string unknown_option(std::string_view name, const std::vector<std::string>& names);
std::string given_twice(std::string_view name);
// A flag given `value`, after "=" or as the next argument.
std::string flag_given_value(const ToolOption& flag, std::string_view value,
                             const std::string& yes_no_elsewhere);

// The value of option `option` (named `name`, as given) at args[i]: the one
// after "=", or else the next argument, taken. The message when a flag has
// one or a value is missing, else "".
std::string take_value(const std::vector<std::string>& args, std::size_t& i,
                       const ToolOption& option, std::string_view name,
                       std::optional<std::string>& value, const std::string& yes_no_elsewhere);

// What a pass over the arguments has seen: --help, --version, and the names
// of the options given (and of inputs a tool counts as given, such as a
// varied one).
struct ArgumentsSeen {
  bool help = false;
  bool version = false;
  std::set<std::string> names;
};

// One pass over the arguments in the tools' one style: --help and --version
// noted, every other argument an option of the grammar (a misspelt one named
// with the nearest), its value taken, an option given twice refused unless it
// repeats, and the row handed to `take` with its value ("" for a flag). A
// value after a flag is the flag's fault. The message of the first fault, or
// "".
std::string parse_arguments(
    const std::vector<std::string>& args, const ToolGrammar& grammar,
    const std::function<std::string(const ToolOption&, const std::string&)>& take,
    ArgumentsSeen& seen);

}  // namespace nbl
