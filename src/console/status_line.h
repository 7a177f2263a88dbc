// A line of status on a terminal, written over in place: each text replaces
// the one before it on the same line, and clearing it leaves the cursor at the
// line's start. A terminal that takes escape sequences has the line's rest
// erased with one; at one that takes none (TERM=dumb) blanks overwrite it.
#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>

#include "console/terminal_conventions.h"

namespace nbl {

class StatusLine {
 public:
  StatusLine(std::ostream& terminal, TerminalConventions conventions)
      : terminal_(terminal), conventions_(conventions) {}
  // The text in place of the one shown; it is flushed at once.
  void show(std::string_view text);
  // The line emptied, if anything was shown.
  void clear();

 private:
  std::ostream& terminal_;
  TerminalConventions conventions_;
  std::size_t shown_ = 0;  // the width of what is on the line; 0 when nothing
  bool showing_ = false;
};

}  // namespace nbl
