// Printing a constant text to the console as one block.
#include "screens/screen_text.h"

#include "console/console.h"

namespace nbl {

void ScreenLines::join() {
  std::size_t size = 2;
  for (std::string_view line : lines_) size += line.size() + 1;
  set_off_.reserve(size);
  set_off_ += '\n';
  for (std::string_view line : lines_) {
    set_off_ += line;
    set_off_ += '\n';
  }
  set_off_ += '\n';
}

void print_screen(Console& console, const ScreenLines& lines) { console.print_text(lines.text()); }

void print_set_off(Console& console, const ScreenLines& lines) {
  console.print_text(lines.set_off());
}

}  // namespace nbl
