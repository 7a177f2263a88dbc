// Editing one line: keys, recall of earlier lines, the scrolled view.
#include "console/line_editor.h"

#include <algorithm>

namespace nbl {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx and no character starts with one, so counting
// the other bytes counts characters: the three bytes E2 82 AC count once.
bool is_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

// Keeps the low five bits, which is the byte a terminal sends for Ctrl with the letter: 'A' (0x41)
// gives 0x01, 'W' (0x57) gives 0x17.
char ctrl(char letter) { return static_cast<char>(letter & 0x1f); }

// The byte offset of character `n` of the text (its size past the end).
std::size_t offset_of_character(std::string_view text, std::size_t n) {
  std::size_t at = 0;
  for (; at < text.size(); ++at) {
    if (is_continuation(text[at])) continue;
    // Tested only at a byte that starts a character, so the offset never falls inside one.
    if (n == 0) return at;
    --n;
  }
  return at;
}

}  // namespace

int text_columns(std::string_view text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return !is_continuation(c); }));
}

LineEditor::LineEditor(std::vector<std::string> earlier, std::size_t max_bytes)
    : walk_(std::move(earlier)), max_bytes_(max_bytes) {
  // The empty slot for the line being typed keeps walk_ non-empty, so walk_at_ always has an
  // element to name.
  walk_.emplace_back();
  walk_at_ = walk_.size() - 1;
}

std::size_t LineEditor::feed(std::string_view bytes, bool more_coming) {
  std::size_t taken = 0;
  // The state is checked before each key, so bytes after Enter stay with the caller.
  while (state_ == State::Editing && taken < bytes.size()) {
    const std::string_view rest = bytes.substr(taken);
    const std::optional<DecodedKey> key = decode_key(rest, more_coming);
    if (!key) break;
    press(key->kind, rest.substr(0, key->length));
    taken += key->length;
  }
  return taken;
}

void LineEditor::press(KeyKind kind, std::string_view bytes) {
  switch (kind) {
    case KeyKind::Character:
      insert(bytes);
      break;
    case KeyKind::Enter:
      state_ = State::Done;
      break;
    case KeyKind::Control:
      control(bytes[0]);
      break;
    case KeyKind::Left:
      cursor_ = previous_character(cursor_);
      break;
    case KeyKind::Right:
      cursor_ = next_character(cursor_);
      break;
    case KeyKind::Home:
      cursor_ = 0;
      break;
    case KeyKind::End:
      cursor_ = line_.size();
      break;
    case KeyKind::Delete:
      // At the end of the line next_character returns the cursor itself, and the empty range
      // erases nothing.
      erase(cursor_, next_character(cursor_));
      break;
    case KeyKind::Up:
      recall(-1);
      break;
    case KeyKind::Down:
      recall(+1);
      break;
    case KeyKind::Ignored:
    case KeyKind::Report:
      break;
  }
}

// The control keys of the terminal's own line mode and of the usual small
// line editors; every other control byte is ignored.
void LineEditor::control(char byte) {
  if (byte == ctrl('A')) {
    cursor_ = 0;
  } else if (byte == ctrl('E')) {
    cursor_ = line_.size();
  } else if (byte == ctrl('B')) {
    cursor_ = previous_character(cursor_);
  } else if (byte == ctrl('F')) {
    cursor_ = next_character(cursor_);
  } else if (byte == '\x7f' || byte == ctrl('H')) {
    erase(previous_character(cursor_), cursor_);
  } else if (byte == ctrl('D')) {
    // On an empty line the end of input, as in the terminal's own line mode.
    if (line_.empty()) state_ = State::InputEnded;
    // This comes after the emptiness test, so a Ctrl-D that removes the last character does not
    // also end the input; that takes another press.
    erase(cursor_, next_character(cursor_));
  } else if (byte == ctrl('U')) {
    erase(0, cursor_);
  } else if (byte == ctrl('K')) {
    erase(cursor_, line_.size());
  } else if (byte == ctrl('W')) {
    // The word before the cursor and the blanks after it.
    std::size_t from = cursor_;
    while (from > 0 && line_[from - 1] == ' ') --from;
    while (from > 0 && line_[from - 1] != ' ') --from;
    // With the cursor at the end of "12 34  " the first loop goes back from 7 to 5 and the second
    // to 3, which leaves "12 ".
    erase(from, cursor_);
  } else if (byte == ctrl('P')) {
    recall(-1);
  } else if (byte == ctrl('N')) {
    recall(+1);
  }
}

void LineEditor::insert(std::string_view character) {
  // A character that does not fit is dropped whole, so the line never holds part of one.
  if (line_.size() + character.size() > max_bytes_) return;
  line_.insert(cursor_, character);
  cursor_ += character.size();
}

// Needs from <= to, both at character starts. Setting the cursor to `from` serves erasing in
// either direction: it moves back after Backspace and stays put after Delete.
void LineEditor::erase(std::size_t from, std::size_t to) {
  line_.erase(from, to - from);
  cursor_ = from;
}

void LineEditor::recall(int step) {
  // Stops at the oldest line and at the line being typed; walk_at_ is unsigned and would wrap
  // below zero.
  if (step < 0 ? walk_at_ == 0 : walk_at_ + 1 == walk_.size()) return;
  // Saved before the index moves, so edits go back to the slot they came from.
  walk_[walk_at_] = line_;
  walk_at_ = step < 0 ? walk_at_ - 1 : walk_at_ + 1;
  line_ = walk_[walk_at_];
  cursor_ = line_.size();
}

std::size_t LineEditor::previous_character(std::size_t at) const {
  if (at == 0) return 0;
  --at;
  while (at > 0 && is_continuation(line_[at])) --at;
  return at;
}

std::size_t LineEditor::next_character(std::size_t at) const {
  if (at >= line_.size()) return line_.size();
  ++at;
  while (at < line_.size() && is_continuation(line_[at])) ++at;
  return at;
}

LineEditor::View LineEditor::view(int start_column, int columns) {
  // One column is kept free for a cursor standing after the last shown character: 80 columns with
  // the text starting at 10 show 69 characters, in columns 10 to 78.
  const std::size_t width = static_cast<std::size_t>(std::max(1, columns - start_column - 1));
  const std::size_t length = static_cast<std::size_t>(text_columns(line_));
  const std::size_t cursor = static_cast<std::size_t>(text_columns(line_.substr(0, cursor_)));
  // No empty room on the right while text is scrolled off the left; then the
  // least scrolling that shows the cursor.
  first_shown_ = std::min(first_shown_, length > width ? length - width : 0);
  if (cursor < first_shown_) first_shown_ = cursor;
  // With width 10 and the cursor at character 25, the view starts at 15 and the cursor stands just
  // after the shown text.
  if (cursor > first_shown_ + width) first_shown_ = cursor - width;
  // Scrolling counts characters while substr takes bytes, so both ends are converted.
  const std::size_t from = offset_of_character(line_, first_shown_);
  const std::size_t to = offset_of_character(line_, first_shown_ + width);
  return View{line_.substr(from, to - from),
              start_column + static_cast<int>(cursor - first_shown_)};
}

std::string draw_view(const LineEditor::View& view, int start_column) {
  auto column = [](int n) {
    // Terminals take a count of 0 in this sequence as 1, so column 0 is reached by the carriage
    // return alone.
    return n > 0 ? "\r\x1b[" + std::to_string(n) + "C" : std::string("\r");
  };
  return column(start_column) + view.text + "\x1b[K" + column(view.cursor_column);
}

const std::vector<std::string>& LineHistory::lines(std::string_view question) const {
  // Static, so the reference returned for an unknown question stays valid after the call.
  static const std::vector<std::string> none;
  const auto found = lines_.find(question);
  return found == lines_.end() ? none : found->second;
}

void LineHistory::add(std::string_view question, const std::string& line) {
  if (line.empty()) return;
  auto found = lines_.find(question);
  if (found == lines_.end())
    found = lines_.emplace(std::string(question), std::vector<std::string>()).first;
  std::vector<std::string>& kept = found->second;
  if (!kept.empty() && kept.back() == line) return;
  // The oldest goes before the new line is added, so the count never passes the limit.
  if (kept.size() == kKeptPerQuestion) kept.erase(kept.begin());
  kept.push_back(line);
}

}  // namespace nbl
