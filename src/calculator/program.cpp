// Start from the command line: argument check, console sides, terminal restore.
#include "calculator/program.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <iostream>

#include "calculator/command_line.h"
#include "calculator/driver.h"
#include "console/exit_status.h"
#include "console/output_sink.h"
#include "console/stream_sides.h"
#include "console/terminal_input.h"

namespace nbl {

namespace {

// The terminal mode found at start, put back at every exit. File-level because
// a signal handler has to reach it.
termios saved_mode;
volatile sig_atomic_t have_saved_mode = 0;
volatile sig_atomic_t output_is_terminal = 0;

constexpr char kResetAttributes[] = "\x1b[0m";

void restore_terminal() {
  if (have_saved_mode) tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
  if (output_is_terminal) {
    ssize_t ignored = ::write(STDOUT_FILENO, kResetAttributes, sizeof kResetAttributes - 1);
    (void)ignored;
  }
}

// Ctrl-C, SIGTERM and the like: restore the terminal, then die of the signal
// as the shell expects.
void on_fatal_signal(int signal_number) {
  restore_terminal();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

class TerminalGuard {
 public:
  TerminalGuard(bool input_terminal, bool output_terminal) {
    if (input_terminal && tcgetattr(STDIN_FILENO, &saved_mode) == 0) have_saved_mode = 1;
    output_is_terminal = output_terminal ? 1 : 0;
    if (have_saved_mode || output_is_terminal) {
      for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::signal(s, on_fatal_signal);
    }
  }
  ~TerminalGuard() { restore_terminal(); }
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;
};

}  // namespace

int run_from_main(int argc, char** argv) {
  if (argc > 1) return answer_command_line(argc, argv);
  std::ios::sync_with_stdio(false);
  FdSink standard_output = standard_output_sink();
  try {
    int status;
    {
      const bool input_terminal = ::isatty(STDIN_FILENO) == 1;
      const bool output_terminal = ::isatty(STDOUT_FILENO) == 1;
      TerminalGuard guard(input_terminal, output_terminal);
      StreamOutput output(standard_output, output_terminal);
      TerminalInput terminal_input(STDIN_FILENO);
      StreamInput stream_input(std::cin);
      InputSide& input = input_terminal ? static_cast<InputSide&>(terminal_input) : stream_input;
      Console console(input, output);
      status = run_calculator(console, std::cerr);
    }
    close_standard_output();
    return status;
  } catch (const OutputFailed& failed) {
    // A lost transcript is never a success, whatever the input did.
    std::cerr << "nblcalc: cannot write the output: " << failed.what() << "\n";
    return kExitOutputFailed;
  }
}

}  // namespace nbl
