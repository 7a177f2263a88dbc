// The tools' entry point and their command line's grammar.
#include "console/tool_frame.h"

#include <iostream>

#include "console/exit_status.h"
#include "console/failure_report.h"
#include "console/shown_text.h"
#include "console/version.h"

namespace nbl {

int run_tool(const char* name, int argc, char** argv, const ToolRun& run) {
  std::ios::sync_with_stdio(false);
  FdSink out = standard_output_sink();
  int status = kExitDone;
  return run_reporting_failures(
      name,
      [&] {
        const std::vector<std::string> args(argv + 1, argv + argc);
        status = run(args, out, std::cerr);
        return status;
      },
      [&] {
        if (status != kExitOutputFailed) close_standard_output();
      },
      std::cerr);
}

std::string version_line(std::string_view tool) {
  return std::string(tool) + " " + kVersion + "\n";
}

std::optional<int> answer_help_or_version(bool help, bool version, std::string_view tool,
                                          const std::function<std::string()>& help_text,
                                          OutputSink& out) {
  if (!help && !version) return std::nullopt;
  out.write(help ? help_text() : version_line(tool));
  return kExitDone;
}

bool is_help(std::string_view arg) { return arg == "--help" || arg == "-h"; }
bool is_version(std::string_view arg) { return arg == "--version"; }

Argument split_argument(const std::string& arg) {
  Argument a;
  if (arg.compare(0, 2, "--") != 0) return a;
  a.is_option = true;
  a.name = arg.substr(2);
  if (const std::size_t eq = a.name.find('='); eq != std::string::npos) {
    a.value = a.name.substr(eq + 1);
    a.name.resize(eq);
  }
  return a;
}

std::string unexpected_argument(std::string_view arg) {
  return "unexpected argument " + shown(arg) + " (see --help)";
}

std::string unknown_option(std::string_view name) {
  return "unknown option --" + shown(name) + " (see --help)";
}

std::string given_twice(std::string_view name) { return "--" + shown(name) + " is given twice"; }

std::string take_value(const std::vector<std::string>& args, std::size_t& i, std::string_view name,
                       bool takes_value, std::optional<std::string>& value) {
  if (!takes_value && value) return "--" + shown(name) + " takes no value";
  if (takes_value && !value) {
    if (i + 1 >= args.size()) return "--" + shown(name) + " needs a value";
    value = args[++i];
  }
  return "";
}

std::string parse_arguments(
    const std::vector<std::string>& args,
    const std::function<const ToolOption*(std::string_view)>& find,
    const std::function<std::string(const ToolOption&, const std::string&)>& take,
    ArgumentsSeen& seen) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (is_help(args[i])) {
      seen.help = true;
      continue;
    }
    if (is_version(args[i])) {
      seen.version = true;
      continue;
    }
    Argument a = split_argument(args[i]);
    if (!a.is_option) return unexpected_argument(args[i]);
    const ToolOption* option = find(a.name);
    if (option == nullptr) return unknown_option(a.name);
    if (std::string error = take_value(args, i, a.name, option->value != nullptr, a.value);
        !error.empty())
      return error;
    if (!option->repeats && !seen.names.insert(option->name).second) return given_twice(a.name);
    if (std::string error = take(*option, a.value.value_or("")); !error.empty()) return error;
  }
  return "";
}

}  // namespace nbl
