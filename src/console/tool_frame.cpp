// The tools' entry point and their command line's grammar.
#include "console/tool_frame.h"

#include <iostream>

#include "console/exit_status.h"
#include "console/failure_report.h"
#include "console/nearest_name.h"
#include "console/shown_text.h"
#include "console/version.h"

namespace nbl {

// Runs a tool's work under one failure reporter and gives the tools a common way to read their
// command lines. run_tool turns argv into strings, hands them to the tool with the output sink,
// and keeps the status where the closing step can see it. parse_arguments is the main loop: it
// splits an argument, looks its row up in the grammar, lets take_value fetch a value, and passes
// the row to the caller's callback. Faults travel back as message strings, with an empty string
// meaning success, so the caller decides how to print them and which status to return.
int run_tool(const char* name, int argc, char** argv, const ToolRun& run) {
  std::ios::sync_with_stdio(false);
  FdSink out = standard_output_sink();
  int status = kExitDone;
  return run_reporting_failures(
      name,
      [&] {
        // Skips argv[0], so argc has to be at least 1.
        const std::vector<std::string> args(argv + 1, argv + argc);
        status = run(args, out, std::cerr);
        return status;
      },
      [&] {
        // Both lambdas share `status` by reference. A run that returned kExitOutputFailed has
        // already told of the loss, and closing here as well could report it a second time.
        if (status != kExitOutputFailed) close_standard_output();
      },
      std::cerr);
}

std::string version_line(std::string_view tool) {
  return std::string(tool) + " " + kVersion + "\n";
}

namespace {

struct ToolPurpose {
  const char* tool;
  const char* purpose;
};

// The three tools, each in the words of its man page's name line.
constexpr ToolPurpose kTools[] = {
    {"nblcalc", "the calculator: one run at a time, its results page"},
    {"nblsweep", "tables and charts of many runs, shells from a cases file"},
    {"nblzone", "a ship's immune zone against a gun's range table"},
};

// Each line of `text` after `indent` blanks.
std::string indented_lines(std::string_view text, std::size_t indent) {
  std::string out;
  // `end` is set in the body and used by the loop's step, which drops the line just copied. Each
  // piece keeps its newline, and one more is added at the end: "a\nb" with indent 2 gives "  a\n
  // b\n", while a text that already ends in a newline gains an empty line.
  for (std::size_t end; !text.empty(); text.remove_prefix(end)) {
    end = text.find('\n');
    end = end == std::string_view::npos ? text.size() : end + 1;
    out += std::string(indent, ' ') + std::string(text.substr(0, end));
  }
  return out + "\n";
}

}  // namespace

std::string help_ending(std::string_view tool, const std::vector<HelpExample>& examples) {
  std::string text = "\nSee also:\n";
  for (const ToolPurpose& t : kTools) {
    if (tool == t.tool) continue;
    std::string name = std::string(t.tool) + "(1)";
    // Pads to a fixed column: "nblcalc(1)" has 10 characters and gets 3 blanks, "nblsweep(1)" has
    // 11 and gets 2. resize also cuts, so a tool name longer than 10 characters would lose its
    // end.
    name.resize(13, ' ');
    text += "  " + name + t.purpose + "\n";
  }
  text += "\nExamples:\n";
  for (const HelpExample& e : examples)
    text += indented_lines(e.command, 2) + indented_lines(e.what, 4);
  return text;
}

std::optional<int> answer_help_or_version(bool help, bool version, std::string_view tool,
                                          const std::function<std::string()>& help_text,
                                          OutputSink& out) {
  if (!help && !version) return std::nullopt;
  // help_text is called just when help was asked, so a run that doesn't need the text never builds
  // it.
  out.write(help ? help_text() : version_line(tool));
  return kExitDone;
}

bool is_help(std::string_view arg) { return arg == "--help" || arg == "-h"; }
bool is_version(std::string_view arg) { return arg == "--version"; }

Argument split_argument(const std::string& arg) {
  Argument a;
  // A single dash doesn't make an option here: "-x" comes back with is_option false and an empty
  // name, and the caller treats it as a stray argument.
  if (arg.compare(0, 2, "--") != 0) return a;
  a.is_option = true;
  a.name = arg.substr(2);
  // The first "=" splits, so "--a=b=c" gives name "a" and value "b=c". "--a=" gives an empty value
  // that is present, which differs from "--a" with none. The value is copied before the name is
  // cut, since both come from the same string.
  if (const std::size_t eq = a.name.find('='); eq != std::string::npos) {
    a.value = a.name.substr(eq + 1);
    a.name.resize(eq);
  }
  return a;
}

std::string unexpected_argument(std::string_view arg) {
  return "unexpected argument " + shown(arg) + " (see --help)";
}

std::string unknown_option(std::string_view name, const std::vector<std::string>& names) {
  std::string text = "unknown option --" + shown(name);
  if (const std::optional<std::string> nearest = nearest_name(name, names))
    text += ": did you mean --" + *nearest + "?";
  return text + " (see --help)";
}

std::string given_twice(std::string_view name) { return "--" + shown(name) + " is given twice"; }

std::string flag_given_value(const ToolOption& flag, std::string_view value,
                             const std::string& yes_no_elsewhere) {
  std::string text = "--" + std::string(flag.name) + " takes no value (given " + shown(value) + ")";
  if (flag.yes_no) {
    text += ": a Y/N answer is Y when given and N when not";
    if (!yes_no_elsewhere.empty()) text += "; " + yes_no_elsewhere;
  }
  return text;
}

std::string take_value(const std::vector<std::string>& args, std::size_t& i,
                       const ToolOption& option, std::string_view name,
                       std::optional<std::string>& value, const std::string& yes_no_elsewhere) {
  const bool takes_value = option.value != nullptr;
  if (!takes_value && value) return flag_given_value(option, *value, yes_no_elsewhere);
  // The next argument is taken whatever it looks like, so a negative number works as a value, and
  // so does a text that starts with dashes. `i` is the caller's loop index; advancing it keeps the
  // value from being read again as an argument.
  if (takes_value && !value) {
    if (i + 1 >= args.size()) return "--" + shown(name) + " needs a value";
    value = args[++i];
  }
  return "";
}

std::string parse_arguments(
    const std::vector<std::string>& args, const ToolGrammar& grammar,
    const std::function<std::string(const ToolOption&, const std::string&)>& take,
    ArgumentsSeen& seen) {
  const ToolOption* last_flag = nullptr;  // the option just before, when a flag
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Remembered for one step and cleared at once, so a stray word is blamed on a flag just when
    // it directly follows it.
    const ToolOption* flag_before = last_flag;
    last_flag = nullptr;
    // Noting help or version doesn't end the pass, so a fault further on is still returned.
    if (is_help(args[i])) {
      seen.help = true;
      continue;
    }
    if (is_version(args[i])) {
      seen.version = true;
      continue;
    }
    Argument a = split_argument(args[i]);
    // "--help=x" fails the exact comparisons above and would otherwise be looked up in the tool's
    // own table.
    if (a.value && (a.name == kHelpOption.name || a.name == kVersionOption.name))
      return flag_given_value(a.name == kHelpOption.name ? kHelpOption : kVersionOption, *a.value,
                              "");
    if (!a.is_option) {
      if (flag_before) return flag_given_value(*flag_before, args[i], grammar.yes_no_elsewhere);
      return unexpected_argument(args[i]);
    }
    const ToolOption* option = grammar.find(a.name);
    if (option == nullptr) return unknown_option(a.name, grammar.names);
    if (std::string error = take_value(args, i, *option, a.name, a.value, grammar.yes_no_elsewhere);
        !error.empty())
      return error;
    // A repeating option short-circuits before the insert, so its name is not recorded in
    // seen.names by this pass. The test stands before `take`, which therefore never receives the
    // refused second value.
    if (!option->repeats && !seen.names.insert(option->name).second) return given_twice(a.name);
    if (std::string error = take(*option, a.value.value_or("")); !error.empty()) return error;
    if (option->value == nullptr) last_flag = option;
  }
  return "";
}

}  // namespace nbl
