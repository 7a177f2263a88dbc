// Line-by-line batch input, bounded.
#include "console/stream_sides.h"

#include <string>

#include "console/input_ended.h"
#include "console/input_limits.h"

namespace nbl {

std::string StreamInput::read_line(std::string_view /*row*/) {
  std::streambuf* buffer = in_.rdbuf();
  std::string line;
  bool any = false;
  // Only LF ends a line; a last line without one still counts. Past the
  // longest line kept, the bytes are read and dropped up to the line end.
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      if (!any) throw InputEnded();
      break;
    }
    any = true;
    if (c == '\n') break;
    if (line.size() < kMaxLineBytes) line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string StreamInput::read_key(std::string_view row) {
  const std::string line = read_line(row);
  return line.empty() ? std::string("\n") : line.substr(0, 1);
}

bool StreamInput::would_block() const {
  std::streambuf* buffer = in_.rdbuf();
  return buffer == nullptr || buffer->in_avail() <= 0;
}

}  // namespace nbl
