// Terminal line reads, edited or in the terminal's own line mode, and
// single-key reads.
#include "console/terminal_input.h"

#include <errno.h>
#include <unistd.h>

#include "console/input_ended.h"
#include "console/input_limits.h"
#include "console/keys.h"

namespace nbl {

namespace {

constexpr int kDefaultColumns = 80;

}  // namespace

template <typename Redraw>
bool TerminalInput::wait(std::string_view row, int milliseconds, Redraw redraw) {
  for (;;) {
    switch (terminal_.wait_for_input(milliseconds)) {
      case Terminal::Wait::Ready:
        return true;
      case Terminal::Wait::TimedOut:
        return false;
      case Terminal::Wait::Resumed:
        if (redraw_row_) {
          output_.write("\n");
          output_.write(row);
          redraw();
          output_.flush();
        }
        break;
    }
  }
}

bool TerminalInput::read_more() {
  char bytes[4096];
  for (;;) {
    const ssize_t n = ::read(terminal_.input_fd(), bytes, sizeof bytes);
    if (n > 0) {
      pending_.append(bytes, static_cast<std::size_t>(n));
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    // End of input: the terminal went away, or Ctrl-D in its own line mode.
    return false;
  }
}

void TerminalInput::drop_lf_after_cr() {
  if (!after_cr_ || pending_.empty()) return;
  if (pending_[0] == '\n') pending_.erase(0, 1);
  after_cr_ = false;
}

void TerminalInput::take_line_end_behind_key() {
  if (pending_.empty() && terminal_.wait_for_input(0) == Terminal::Wait::Ready) read_more();
  if (pending_.empty() || (pending_[0] != '\r' && pending_[0] != '\n')) return;
  after_cr_ = pending_[0] == '\r';
  pending_.erase(0, 1);
}

std::string TerminalInput::read_line(std::string_view row) {
  return edit_lines_ ? edited_line(row) : terminal_line(row);
}

std::string TerminalInput::edited_line(std::string_view row) {
  Terminal::Reading reading(terminal_, true);
  LineEditor editor(history_.lines(row));
  // What the row shows after the prompt; a cursor column of -1 stands for
  // nothing yet, the cursor right behind the prompt.
  LineEditor::View shown{"", -1};
  auto draw = [&] {
    const int columns = terminal_.size().value_or(ScreenSize{kDefaultColumns, 0}).columns;
    const int start = text_columns(row) % columns;
    const LineEditor::View view = editor.view(start, columns);
    const int shown_column = shown.cursor_column < 0 ? start : shown.cursor_column;
    if (view.text == shown.text && view.cursor_column == shown_column) return;
    output_.write(draw_view(view, start));
    shown = view;
  };
  auto redraw = [&] {
    shown = LineEditor::View{"", -1};
    draw();
  };
  bool more_coming = true;
  for (;;) {
    drop_lf_after_cr();
    const std::size_t taken = editor.feed(pending_, more_coming);
    if (taken > 0 && editor.state() == LineEditor::State::Done)
      after_cr_ = pending_[taken - 1] == '\r';
    pending_.erase(0, taken);
    more_coming = true;
    if (editor.state() == LineEditor::State::InputEnded) throw InputEnded();
    if (editor.state() == LineEditor::State::Done) break;
    if (pending_.empty()) {
      // Everything that came is taken: show it, then wait as long as it takes.
      draw();
      output_.flush();
      wait(row, -1, redraw);
      if (!read_more()) throw InputEnded();
    } else if (wait(row, kKeyTailMs, redraw)) {
      if (!read_more()) throw InputEnded();
    } else {
      more_coming = false;
    }
  }
  draw();
  output_.write("\n");
  output_.flush();
  history_.add(row, editor.line());
  return editor.line();
}

std::string TerminalInput::terminal_line(std::string_view row) {
  Terminal::Reading reading(terminal_, false);
  std::string line;
  bool any = false;
  for (;;) {
    // Bytes that came during a key read come first, then the terminal's line.
    // Past the longest line kept, the bytes are read and dropped up to the line end.
    drop_lf_after_cr();
    const std::size_t end = pending_.find_first_of("\r\n");
    const std::size_t used = end == std::string::npos ? pending_.size() : end;
    line.append(pending_, 0, std::min(used, kMaxLineBytes - line.size()));
    any = any || used > 0;
    if (end != std::string::npos) {
      after_cr_ = pending_[end] == '\r';
      pending_.erase(0, end + 1);
      break;
    }
    pending_.clear();
    wait(row, -1, [] {});
    if (!read_more()) {
      // End of input (Ctrl-D on an empty line, or the terminal went away).
      // Text before the end still counts as a last line.
      if (!any) throw InputEnded();
      break;
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string TerminalInput::read_key(std::string_view row) {
  Terminal::Reading reading(terminal_, true);
  bool more_coming = true;
  for (;;) {
    drop_lf_after_cr();
    if (const std::optional<DecodedKey> key = decode_key(pending_, more_coming)) {
      std::string text = pending_.substr(0, key->length);
      pending_.erase(0, key->length);
      more_coming = true;
      // What the terminal sends of itself (mouse, paste markers) is no key.
      if (key->kind == KeyKind::Report) continue;
      if (key->kind == KeyKind::Enter) {
        after_cr_ = text == "\r";
        return "\n";
      }
      take_line_end_behind_key();
      return text;
    }
    if (pending_.empty()) {
      wait(row, -1, [] {});
      if (!read_more()) throw InputEnded();
    } else if (wait(row, kKeyTailMs, [] {})) {
      if (!read_more()) throw InputEnded();
    } else {
      more_coming = false;
    }
  }
}

}  // namespace nbl
