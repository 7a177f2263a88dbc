// Start from the command line: the tools' frame around the argument check or
// the session, with its console sides and the terminal kept safe.
#include "calculator/program.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "calculator/command_line.h"
#include "calculator/driver.h"
#include "console/exit_status.h"
#include "console/output_sink.h"
#include "console/stream_sides.h"
#include "console/terminal.h"
#include "console/terminal_conventions.h"
#include "console/terminal_input.h"
#include "console/terminal_output.h"
#include "console/tool_frame.h"

namespace nbl {

namespace {

constexpr char kProgram[] = "nblcalc";

// The console for this stdin and stdout. The line editor, the size note and
// the row printed again after a stop belong to a session at a terminal, both
// sides of it; a batch transcript never shows any of them.
int run_session(OutputSink& standard_output, std::ostream& errors) {
  const bool input_terminal = ::isatty(STDIN_FILENO) == 1;
  const bool output_terminal = ::isatty(STDOUT_FILENO) == 1;
  const bool at_keyboard = input_terminal && output_terminal;
  const TerminalConventions conventions =
      output_terminal ? conventions_from_environment(std::getenv("TERM"), std::getenv("NO_COLOR"))
                      : TerminalConventions{};
  Terminal terminal(STDIN_FILENO, STDOUT_FILENO, input_terminal, output_terminal);
  std::unique_ptr<OutputSide> output;
  if (output_terminal) {
    output = std::make_unique<TerminalOutput>(standard_output, terminal, conventions, at_keyboard);
  } else {
    output = std::make_unique<StreamOutput>(standard_output, false);
  }
  TerminalInput terminal_input(terminal, *output, at_keyboard && conventions.escapes,
                               output_terminal);
  StreamInput stream_input(std::cin);
  InputSide& input = input_terminal ? static_cast<InputSide&>(terminal_input) : stream_input;
  Console console(input, *output);
  return run_calculator(console, errors);
}

}  // namespace

int run_from_main(int argc, char** argv) {
  return run_tool(kProgram, argc, argv,
                  [](const std::vector<std::string>& args, OutputSink& out, std::ostream& errors) {
                    if (!args.empty()) return answer_arguments(args, out, errors);
                    return run_session(out, errors);
                  });
}

}  // namespace nbl
