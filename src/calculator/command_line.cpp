// The calculator's two options and its usage line.
#include "calculator/command_line.h"

#include "console/exit_status.h"
#include "console/tool_frame.h"

namespace nbl {

// Joins the calculator's own text with the exit statuses and the ending that come from shared
// helpers, so wording common to the tools is changed there and not here. The doubled backslashes
// in the printf example print as a literal \n, which the user's shell command then interprets.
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
         "  --help, -h  this text\n"
         "  --version   the version\n"
         "\n"
         "A number is read as far as it goes: 1,500 is 1 and 12abc is 12, and a text that\n"
         "does not begin with a number counts as 0, so type no thousands separators.\n"
         "\n" +
         exit_status_help(true, "the output (the session's text, the help)") +
         help_ending(
             "nblcalc",
             {{"printf 'N\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\nN\\n' | nblcalc > run.txt",
               "the typical run in batch: N to skip the introduction, ENTER at every prompt\n"
               "(the start-up values), a key for the page, N for no other run; the\n"
               "transcript in run.txt"},
              {"nblcalc < answers.txt > run.txt",
               "the answers from a file, one a line (an empty line is ENTER)"}});
}

// Parses first, then either reports one fault or hands over to the shared help and version answer.
// Nothing is written to `out` on the fault path, and nothing to `errors` on the other.
int answer_arguments(const std::vector<std::string>& args, OutputSink& out, std::ostream& errors) {
  // The lookup returns the address of a shared option constant, or null for a name the calculator
  // does not have. The list beside it repeats the same names, so a new option has to be added in
  // both places.
  const ToolGrammar grammar{[](std::string_view name) -> const ToolOption* {
                              if (name == kHelpOption.name) return &kHelpOption;
                              if (name == kVersionOption.name) return &kVersionOption;
                              return nullptr;
                            },
                            {kHelpOption.name, kVersionOption.name},
                            ""};
  ArgumentsSeen seen;
  // --help and --version are noted by the pass itself; every other argument is a fault.
  std::string fault = parse_arguments(
      args, grammar, [](const ToolOption&, const std::string&) { return std::string(); }, seen);
  // The parser returns only text, so the kind of fault is found by building the
  // unexpected-argument message for each argument and comparing. For "answers.txt" a match adds
  // the hint to use nblcalc < FILE; other faults keep their wording.
  for (const std::string& arg : args) {
    if (fault == unexpected_argument(arg))
      fault = "unexpected argument " + arg +
              ": the answers come from the keyboard or standard input (nblcalc < FILE)";
  }
  // A fault is handled before `seen` is looked at, so when the parser reports one, it wins over a
  // --help or --version given beside it.
  if (!fault.empty()) {
    errors << "nblcalc: " << fault << "\n";
    return kExitUsage;
  }
  // The dereference relies on at least one argument having been given: each accepted argument is
  // one of the two options, so without a fault one of the flags is set. An empty `args` would
  // leave both false.
  return *answer_help_or_version(seen.help, seen.version, "nblcalc", calculator_help_text, out);
}

}  // namespace nbl
