// Keyboard input from a terminal. Single keys in raw mode, one key at a time.
// Lines through the line editor when the output is the same terminal and it
// takes escape sequences; otherwise in the terminal's own line mode. Raw mode
// lasts only while a key or a line is read.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/line_editor.h"
#include "console/terminal.h"

namespace nbl {

class TerminalInput : public InputSide {
 public:
  // `edit_lines`: lines through the line editor, drawn on `output`.
  // `redraw_row`: after a stop and continue the row is printed again on a new
  // line (only when `output` is the terminal).
  TerminalInput(Terminal& terminal, OutputSide& output, bool edit_lines, bool redraw_row)
      : terminal_(terminal), output_(output), edit_lines_(edit_lines), redraw_row_(redraw_row) {}
  std::string read_line(std::string_view row) override;
  std::string read_key(std::string_view row) override;
  bool echoes_lines() const override { return true; }

  // How long the rest of an escape sequence or a UTF-8 character may take
  // after its first byte; Escape alone is a key once this has passed.
  static constexpr int kKeyTailMs = 50;

 private:
  std::string edited_line(std::string_view row);
  std::string terminal_line(std::string_view row);
  // Waits for bytes as Terminal::wait_for_input does; after a stop and
  // continue prints the row again on a new line, then calls `redraw`, and
  // goes on waiting. False when the wait ran out.
  template <typename Redraw>
  bool wait(std::string_view row, int milliseconds, Redraw redraw);
  // Reads what has arrived into pending_; false at the end of input.
  bool read_more();
  // An LF right behind a CR that ended a line or a key is part of it.
  void drop_lf_after_cr();
  // A line end that came with a key, already here, is part of that key's answer.
  void take_line_end_behind_key();

  Terminal& terminal_;
  OutputSide& output_;
  bool edit_lines_;
  bool redraw_row_;
  // Bytes read but not used yet: the next lines of a paste, or the start of
  // a key whose rest is still coming.
  std::string pending_;
  bool after_cr_ = false;
  LineHistory history_;
};

}  // namespace nbl
