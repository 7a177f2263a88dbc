// The line editor of the numeric prompts at a terminal: the keys move and
// erase within the line, Up and Down recall the lines typed at the same
// question, and a line wider than its row scrolls within the row. It only
// takes bytes and reports the line and what the row shows; the terminal side
// reads the keys and draws the row.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "console/input_limits.h"
#include "console/keys.h"

namespace nbl {

class LineEditor {
 public:
  enum class State { Editing, Done, InputEnded };

  // What the row shows from the end of the prompt on.
  struct View {
    std::string text;   // the part of the line in view
    int cursor_column;  // the cursor's column in the whole row, 0 at the left edge
  };

  // `earlier`: the lines typed at the same question before, oldest first.
  // The line keeps at most `max_bytes`; characters past that are dropped.
  explicit LineEditor(std::vector<std::string> earlier = {}, std::size_t max_bytes = kMaxLineBytes);

  // Takes keys from the front of `bytes` until the line ends or the bytes run
  // out, and returns how many bytes it took; what follows a line end is left.
  // A key cut short at the end is left too while `more_coming`; without it
  // (nothing more came within the wait) it is taken and ignored.
  std::size_t feed(std::string_view bytes, bool more_coming);

  State state() const { return state_; }
  // The line as typed so far; once Done, the line to return.
  const std::string& line() const { return line_; }

  // The row from `start_column` on, in a row of `columns`: the part of the line
  // that keeps the cursor in view, never reaching the last column, so the row
  // never wraps. Moving within the shown part does not scroll it.
  View view(int start_column, int columns);

 private:
  void press(KeyKind kind, std::string_view bytes);
  void control(char byte);
  void insert(std::string_view character);
  void erase(std::size_t from, std::size_t to);
  void recall(int step);  // -1 older, +1 newer
  std::size_t previous_character(std::size_t at) const;
  std::size_t next_character(std::size_t at) const;

  std::string line_;
  std::size_t cursor_ = 0;  // byte offset, always at the start of a character
  // The earlier lines, then the line being typed; edits to a recalled line are
  // kept here while walking, and the line being typed is there to come back to.
  std::vector<std::string> walk_;
  std::size_t walk_at_;
  std::size_t max_bytes_;
  std::size_t first_shown_ = 0;  // characters scrolled off the left of the row
  State state_ = State::Editing;
};

// The bytes that draw a view: to the start column, the shown text, the rest
// of the row cleared, the cursor to its column.
std::string draw_view(const LineEditor::View& view, int start_column);

// Characters in a UTF-8 text, each taking one column.
int text_columns(std::string_view text);

// The non-empty lines typed at each question in this session, oldest first.
// A line that repeats the newest is not kept again, and each question keeps
// its newest kKeptPerQuestion lines.
class LineHistory {
 public:
  static constexpr std::size_t kKeptPerQuestion = 100;
  const std::vector<std::string>& lines(std::string_view question) const;
  void add(std::string_view question, const std::string& line);

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> lines_;
};

}  // namespace nbl
