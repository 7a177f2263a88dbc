// The calculator's two options and its usage line.
#include "calculator/command_line.h"

#include "console/exit_status.h"
#include "console/tool_frame.h"

namespace nbl {

std::string calculator_help_text() {
  return "usage: nblcalc [--help | --version]\n"
         "\n"
         "Navy Ballistic Limit calculator: the lowest striking velocity (ft/sec) at\n"
         "which one projectile goes entirely through one homogeneous iron or steel\n"
         "plate, from the M79 AP shot against Class B armor, with the effects of plate\n"
         "quality, elongation, obliquity and a windscreen, hood or AP cap; then the\n"
         "verdict at the striking velocity (no complete, base-first or nose-first\n"
         "penetration), the KE density of the hole, the energy NBL above 45 degrees,\n"
         "and the exit angle, deflection angle and remaining velocity.\n"
         "\n"
         "At a terminal the program asks its questions one by one and prints a results\n"
         "page after each run; ENTER alone keeps the last value. When standard input is\n"
         "not a terminal it reads the answers from it, one answer a line: numeric\n"
         "answers as typed (an empty line is ENTER), Y/N and any-key answers as a line\n"
         "whose first character is the key. The answers are echoed, so the output reads\n"
         "like a terminal session; when standard output is not a terminal, no escape\n"
         "sequences are written and each clear screen is a form feed.\n"
         "\n"
         "  --help     this text\n"
         "  --version  the version\n"
         "\n"
         "For tables and charts of many runs, see nblsweep.\n"
         "\n" +
         exit_status_help(true);
}

int answer_arguments(const std::vector<std::string>& args, const char* program_name,
                     OutputSink& out, std::ostream& errors) {
  // Alone: the calculator takes no other argument.
  const bool one = args.size() == 1;
  if (const std::optional<int> answered =
          answer_help_or_version(one && args[0] == "--help", one && args[0] == "--version",
                                 "nblcalc", calculator_help_text, out))
    return *answered;
  errors << "usage: " << (program_name ? program_name : "nblcalc")
         << "  (takes no arguments; answers come from the keyboard or standard input)\n";
  return kExitUsage;
}

}  // namespace nbl
