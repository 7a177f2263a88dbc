// Checked writes to file descriptors.
#include "console/output_sink.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace nbl {

// Turns failed descriptor writes into exceptions carrying errno, so a sink's caller gets either
// every byte accepted or OutputFailed.
OutputFailed::OutputFailed(int error_number)
    : std::runtime_error(reason_text(error_number)), error(error_number) {}

std::string reason_text(int error_number) { return std::strerror(error_number); }

void FdSink::write(std::string_view bytes) {
  if (closed_at_start_) throw OutputFailed(EBADF);
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd_, data, left);
    if (n < 0) {
      // An interrupted call wrote nothing, so the same bytes are tried again.
      if (errno == EINTR) continue;
      throw OutputFailed(errno);
    }
    // A write of nothing to a regular file means no room is left.
    if (n == 0) throw OutputFailed(ENOSPC);
    data += n;
    left -= static_cast<std::size_t>(n);
  }
}

FdSink standard_output_sink() {
  if (::fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return FdSink(STDOUT_FILENO);
  const int null = ::open("/dev/null", O_WRONLY);
  // open takes the lowest free number: with 0 in use that is already 1, and closing it would undo
  // the hold.
  if (null >= 0 && null != STDOUT_FILENO) {
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
  }
  return FdSink(STDOUT_FILENO, true);
}

void close_standard_output() {
  // An interrupted close is not repeated: on Linux the number is already released.
  if (::close(STDOUT_FILENO) != 0 && errno != EINTR) throw OutputFailed(errno);
}

}  // namespace nbl
