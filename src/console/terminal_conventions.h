// What a terminal is sent besides plain text, by the conventions terminal
// programs share: TERM unset, empty or "dumb" means a terminal that takes no
// escape sequences at all; NO_COLOR set and not empty means no colour.
#pragma once

namespace nbl {

struct TerminalConventions {
  bool escapes = false;  // cursor moves, clear screen, window size, line editing
  bool colour = false;
};

// From the values of TERM and NO_COLOR (null when unset).
TerminalConventions conventions_from_environment(const char* term, const char* no_color);

}  // namespace nbl
