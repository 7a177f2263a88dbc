// Keyboard input from a terminal: lines in the terminal's own line mode (its
// editing works), single keys in raw mode for one key at a time.
#pragma once

#include <string>

#include "console/console.h"

namespace nbl {

class TerminalInput : public InputSide {
 public:
  explicit TerminalInput(int fd) : fd_(fd) {}
  std::string read_line() override;
  std::string read_key() override;
  bool echoes_lines() const override { return true; }

 private:
  // One byte, blocking; false at the end of input.
  bool read_byte(char& byte);
  // One byte if it arrives within the wait; used for the tail of a special key.
  bool read_byte_within(char& byte, int milliseconds);
  int fd_;
};

}  // namespace nbl
