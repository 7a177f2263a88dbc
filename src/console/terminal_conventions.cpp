// TERM and NO_COLOR.
#include "console/terminal_conventions.h"

#include <cstring>

namespace nbl {

// Makes colour depend on escapes: TERM "dumb" turns both off whatever NO_COLOR holds, while
// "xterm" with an empty NO_COLOR allows both.
TerminalConventions conventions_from_environment(const char* term, const char* no_color) {
  TerminalConventions conventions;
  conventions.escapes = term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
  conventions.colour = conventions.escapes && (no_color == nullptr || *no_color == '\0');
  return conventions;
}

}  // namespace nbl
