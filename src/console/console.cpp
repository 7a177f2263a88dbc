// Console operations on top of the chosen input and output sides.
#include "console/console.h"

#include "console/number_text.h"

namespace nbl {

void Console::show(std::string_view text) {
  output_.write(text);
  if (!keeps_row_) return;
  const std::size_t line_end = text.find_last_of('\n');
  if (line_end == std::string_view::npos) {
    row_.append(text);
  } else {
    row_.assign(text.substr(line_end + 1));
  }
}

void Console::end_row_for_message() {
  if (output_.is_terminal() && !row_.empty()) show("\n");
  flush();
}

void Console::set_text_colour(TextColour colour) {
  if (!output_.sends_colour()) return;
  std::string_view sequence;
  switch (colour) {
    case TextColour::LightMagenta:  // ANSI bright magenta
      sequence = "\x1b[95m";
      break;
  }
  output_.write(sequence);
  output_.colour_written(sequence);
}

void Console::set_text_mode(int columns, int lines) {
  // Best effort: terminals that allow it resize their window; others ignore it.
  if (!output_.sends_escapes()) return;
  output_.size_requested(ScreenSize{columns, lines});
  output_.write("\x1b[8;" + std::to_string(lines) + ";" + std::to_string(columns) + "t");
}

void Console::clear_screen() {
  // Cursor home and erase; a plain transcript gets a form feed.
  output_.write(output_.sends_escapes() ? "\x1b[H\x1b[2J" : "\f");
  row_.clear();
}

void Console::print_text(std::string_view text) { show(text); }

void Console::print_line(std::string_view text) {
  show(text);
  show("\n");
}

void Console::print_number(float value) {
  char text[kNumberTextMax + 2];
  char* end = text;
  if (!(value < 0)) *end++ = ' ';
  end = write_number(end, value);
  *end++ = ' ';
  show(std::string_view(text, static_cast<std::size_t>(end - text)));
}

void Console::print_number_line(float value) {
  print_number(value);
  show("\n");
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
  show("\n");
}

std::string Console::read_line(std::string_view prompt) {
  show(prompt);
  if (input_.would_block()) output_.flush();
  std::string line = input_.read_line(row_);
  // A batch answer is echoed, so the transcript reads like a terminal session.
  if (input_.echoes_lines()) {
    row_.clear();
  } else {
    show(line);
    show("\n");
  }
  return line;
}

std::string Console::poll_key() {
  if (input_.would_block()) output_.flush();
  return input_.read_key(row_);
}

}  // namespace nbl
