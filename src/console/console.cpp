// Console operations on top of the chosen input and output sides.
#include "console/console.h"

#include "console/number_chars.h"

namespace nbl {

void Console::set_text_colour(int colour) {
  // Colour 13 of the 16-colour palette is light magenta: ANSI bright magenta.
  if (output_.is_terminal() && colour == 13) output_.write("\x1b[95m");
}

void Console::set_text_mode(int columns, int lines) {
  // Best effort: terminals that allow it resize their window; others ignore it.
  if (!output_.is_terminal()) return;
  output_.write("\x1b[8;" + std::to_string(lines) + ";" + std::to_string(columns) + "t");
}

void Console::clear_screen() {
  // Cursor home and erase; a plain transcript gets a form feed.
  output_.write(output_.is_terminal() ? "\x1b[H\x1b[2J" : "\f");
}

void Console::print_text(std::string_view text) { output_.write(text); }

void Console::print_line(std::string_view text) {
  output_.write(text);
  output_.write("\n");
}

void Console::print_number(float value) {
  char text[kNumberChars + 2];
  std::size_t n = 0;
  if (!(value < 0)) text[n++] = ' ';
  n += put_number(value, text + n);
  text[n++] = ' ';
  output_.write(std::string_view(text, n));
}

void Console::print_number_line(float value) {
  print_number(value);
  output_.write("\n");
}

void Console::print_value(std::string_view label, float value, std::string_view singular,
                          std::string_view plural) {
  print_text(label);
  print_number(value);
  print_text(plural.empty() || value <= 1 ? singular : plural);
}

void Console::print_value_line(std::string_view label, float value, std::string_view singular,
                               std::string_view plural) {
  if (singular.empty()) {
    print_text(label);
    print_number_line(value);
    return;
  }
  print_value(label, value, singular, plural);
  output_.write("\n");
}

std::string Console::read_line(std::string_view prompt) {
  output_.write(prompt);
  if (input_.would_block()) output_.flush();
  std::string line = input_.read_line();
  // A batch answer is echoed, so the transcript reads like a terminal session.
  if (!input_.echoes_lines()) {
    output_.write(line);
    output_.write("\n");
  }
  return line;
}

std::string Console::poll_key() {
  if (input_.would_block()) output_.flush();
  return input_.read_key();
}

}  // namespace nbl
