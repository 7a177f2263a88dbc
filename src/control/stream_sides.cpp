// Line-by-line batch input.
#include "control/stream_sides.h"

#include <string>

#include "control/input_ended.h"

namespace nbl {

std::string StreamInput::read_line() {
  std::string line;
  // Only LF ends a line; a last line without one still counts.
  if (!std::getline(in_, line)) throw InputEnded();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string StreamInput::read_key() {
  const std::string line = read_line();
  return line.empty() ? std::string("\n") : line.substr(0, 1);
}

bool StreamInput::would_block() const {
  std::streambuf* buffer = in_.rdbuf();
  return buffer == nullptr || buffer->in_avail() <= 0;
}

}  // namespace nbl
