// The console: one text screen and a keyboard. The input side (terminal or
// batch lines) and the output side (terminal with escape sequences, or plain
// text) are chosen separately; the program only sees this class.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace nbl {

// A screen's size in characters.
struct ScreenSize {
  int columns = 0;
  int lines = 0;
};

// Where answers come from: a terminal, a pipe or file, or a test's script.
// Both reads throw InputEnded when there is nothing more to read. `row` is
// what the screen's current row shows before the cursor (the prompt or the
// question): a terminal keeps each question's lines by it and prints it again
// after the program was stopped and continued.
class InputSide {
 public:
  virtual ~InputSide() = default;
  // One line without its line end (a trailing CR is dropped).
  virtual std::string read_line(std::string_view row) = 0;
  // One key, blocking until it arrives; "\n" stands for ENTER.
  virtual std::string read_key(std::string_view row) = 0;
  // Whether a read would have to wait for more input (the output is flushed
  // first so a prompt is visible before the program blocks).
  virtual bool would_block() const { return true; }
  // Whether the side echoes typed lines itself (a terminal does).
  virtual bool echoes_lines() const = 0;
  // Whether the side reads `row`; one that does not (batch lines) spares the
  // console keeping it.
  virtual bool reads_row() const { return true; }
};

// Where text goes: a terminal, a pipe or file, or a test's buffer.
class OutputSide {
 public:
  virtual ~OutputSide() = default;
  virtual void write(std::string_view text) = 0;
  virtual void flush() = 0;
  // Escape sequences (clear screen, window size, colour) go only to a
  // terminal that takes them; colour only when it is not turned off.
  virtual bool sends_escapes() const = 0;
  virtual bool sends_colour() const { return sends_escapes(); }
  // Told after the colour sequence was written, and before a window-size
  // request is: a terminal sends the colour again after a stop and gives the
  // window a moment to act on the request before its size is read.
  virtual void colour_written(std::string_view /*sequence*/) {}
  virtual void size_requested(ScreenSize /*wanted*/) {}
  // The screen's size, when a terminal at the keyboard tells it.
  virtual std::optional<ScreenSize> screen_size() { return std::nullopt; }
  // Whether the text goes to a terminal, which shows messages on standard
  // error in the same place.
  virtual bool is_terminal() const { return false; }
};

// The text colours the console sends: the one the program uses, colour 13 of
// the 16-colour palette.
enum class TextColour { LightMagenta = 13 };

class Console {
 public:
  Console(InputSide& input, OutputSide& output)
      : input_(input), output_(output), keeps_row_(input.reads_row()) {}

  void set_text_colour(TextColour colour);
  void set_text_mode(int columns, int lines);
  void clear_screen();
  void print_text(std::string_view text);
  void print_line(std::string_view text);
  // A blank before a non-negative value (a minus sign for a negative one), the
  // value as "%.7G" of the single-precision value, then one blank.
  void print_number(float value);
  void print_number_line(float value);
  // Label, value and unit word: the singular for a value of 1 or less, the
  // plural above 1; without a plural the singular is the one fixed word.
  void print_value(std::string_view label, float value, std::string_view singular,
                   std::string_view plural = {});
  // The same as a line; without a unit word the value ends the line.
  void print_value_line(std::string_view label, float value, std::string_view singular = {},
                        std::string_view plural = {});
  // Shows the prompt as it is and returns the line typed; ENTER alone gives "".
  std::string read_line(std::string_view prompt);
  // Blocks until a key arrives; nothing is echoed.
  std::string poll_key();
  void flush() { output_.flush(); }
  // At a terminal, ends the row in progress (a prompt, a question), so that
  // a message on standard error starts a line of its own; then flushes.
  void end_row_for_message();
  // The screen's size at a terminal; nothing in batch use.
  std::optional<ScreenSize> screen_size() { return output_.screen_size(); }

 private:
  // Text for the screen; the row in progress is kept for the input side.
  void show(std::string_view text);

  InputSide& input_;
  OutputSide& output_;
  const bool keeps_row_;
  std::string row_;
};

}  // namespace nbl
