// Printing a constant text to the console, one line at a time.
#include "screens/screen_text.h"

#include "console/console.h"

namespace nbl {

void print_screen(Console& console, const ScreenLines& lines) {
  for (std::string_view line : lines) console.print_line(line);
}

void print_set_off(Console& console, const ScreenLines& lines) {
  console.print_line("");
  print_screen(console, lines);
  console.print_line("");
}

}  // namespace nbl
