// The window's size as the terminal output reports it.
#include "console/terminal_output.h"

namespace nbl {

std::optional<ScreenSize> TerminalOutput::screen_size() {
  if (!keyboard_too_) return std::nullopt;
  // Whatever was written, a size request included, reaches the terminal first.
  flush();
  return terminal_.size();
}

}  // namespace nbl
