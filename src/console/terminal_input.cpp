// Terminal line reads and single-key reads.
#include "console/terminal_input.h"

#include <errno.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "console/input_ended.h"

namespace nbl {

namespace {

// Raw mode for one key: no line buffering, no echo, but Ctrl-C still raises
// SIGINT. Restored when the key has been read, whatever happens.
class RawModeForOneKey {
 public:
  explicit RawModeForOneKey(int fd) : fd_(fd) {
    active_ = tcgetattr(fd_, &saved_) == 0;
    if (!active_) return;
    termios raw = saved_;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_lflag |= ISIG;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(fd_, TCSANOW, &raw);
  }
  ~RawModeForOneKey() {
    if (active_) tcsetattr(fd_, TCSANOW, &saved_);
  }
  RawModeForOneKey(const RawModeForOneKey&) = delete;
  RawModeForOneKey& operator=(const RawModeForOneKey&) = delete;

 private:
  int fd_;
  termios saved_{};
  bool active_ = false;
};

}  // namespace

bool TerminalInput::read_byte(char& byte) {
  for (;;) {
    const ssize_t n = ::read(fd_, &byte, 1);
    if (n == 1) return true;
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

bool TerminalInput::read_byte_within(char& byte, int milliseconds) {
  pollfd waiting{fd_, POLLIN, 0};
  int ready;
  do {
    ready = ::poll(&waiting, 1, milliseconds);
  } while (ready < 0 && errno == EINTR);
  return ready > 0 && read_byte(byte);
}

std::string TerminalInput::read_line() {
  std::string line;
  char byte;
  for (;;) {
    if (!read_byte(byte)) {
      // End of input (Ctrl-D on an empty line, or the terminal went away).
      // Text before the end still counts as a last line.
      if (line.empty()) throw InputEnded();
      break;
    }
    if (byte == '\n') break;
    line += byte;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string TerminalInput::read_key() {
  RawModeForOneKey raw(fd_);
  char byte;
  if (!read_byte(byte)) throw InputEnded();
  std::string key(1, byte);
  if (byte == '\r') return "\n";
  if (byte != '\x1b') return key;
  // A special key sends an escape sequence: take it whole, so nothing of it
  // reaches the next line read.
  char next;
  if (!read_byte_within(next, 50)) return key;
  key += next;
  if (next == '[') {
    // Control sequence: parameter and intermediate bytes, then one final byte.
    while (read_byte_within(next, 50)) {
      key += next;
      if (next >= 0x40 && next <= 0x7e) break;
    }
  } else if (next == 'O') {
    if (read_byte_within(next, 50)) key += next;
  }
  return key;
}

}  // namespace nbl
