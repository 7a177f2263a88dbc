// Overwriting one line: a carriage return, then the text; erased by the
// terminal's own sequence, or by blanks where it takes none.
#include "console/status_line.h"

#include <algorithm>
#include <string>

namespace nbl {

namespace {

constexpr std::string_view kEraseToEnd = "\x1b[K";

}  // namespace

void StatusLine::show(std::string_view text) {
  terminal_ << '\r' << text;
  // Without the erase sequence a shorter text leaves the end of the longer
  // one behind: blanks cover it.
  if (!conventions_.escapes && text.size() < shown_) {
    terminal_ << std::string(shown_ - text.size(), ' ') << '\r' << text;
  }
  terminal_ << std::flush;
  shown_ = std::max(shown_, text.size());
  showing_ = true;
}

void StatusLine::clear() {
  if (!showing_) return;
  if (conventions_.escapes) {
    terminal_ << '\r' << kEraseToEnd;
  } else {
    terminal_ << '\r' << std::string(shown_, ' ') << '\r';
  }
  terminal_ << std::flush;
  shown_ = 0;
  showing_ = false;
}

}  // namespace nbl
