// Printing a constant text to the console, one line at a time.
#include "screens/screen_text.h"

#include "control/console.h"

namespace nbl {

void print_screen(Console& console, const ScreenLines& lines) {
  for (std::string_view line : lines) console.print_line(line);
}

}  // namespace nbl
