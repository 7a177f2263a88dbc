// The exit-status table of the help texts.
#include "console/exit_status.h"

namespace nbl {

std::string exit_status_help(bool with_input_ended, const char* outputs) {
  std::string text = "Exit status:\n  0  done\n";
  if (with_input_ended) text += "  1  the input ended before a run was complete\n";
  text += "  2  a bad command line or a refused value\n";
  text += std::string("  3  ") + outputs + " could not be written\n";
  text += "  4  an internal error\n";
  return text;
}

}  // namespace nbl
