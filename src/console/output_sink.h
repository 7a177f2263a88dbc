// Where the programs' bytes go, every write checked: a file descriptor
// (standard output, a chart file) or, in tests, a string.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace nbl {

// A write that did not reach its destination; `error` is the errno reason.
struct OutputFailed : std::runtime_error {
  explicit OutputFailed(int error_number);
  int error;
};

// The reason for an errno value, as the standard tools word it.
std::string reason_text(int error_number);

class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // Writes every byte or throws OutputFailed.
  virtual void write(std::string_view bytes) = 0;
};

// Writes to a file descriptor it does not own, retrying interrupted and
// partial writes. A descriptor found closed at start fails at the first write.
class FdSink final : public OutputSink {
 public:
  explicit FdSink(int fd, bool closed_at_start = false)
      : fd_(fd), closed_at_start_(closed_at_start) {}
  void write(std::string_view bytes) override;
  int fd() const { return fd_; }

 private:
  int fd_;
  bool closed_at_start_;
};

class StringSink final : public OutputSink {
 public:
  void write(std::string_view bytes) override { text_.append(bytes); }
  const std::string& text() const { return text_; }
  void clear() { text_.clear(); }

 private:
  std::string text_;
};

// Standard output as a sink. A standard output closed at start (`>&-`) is
// held open on /dev/null, so no file opened later takes its number, and its
// sink fails at the first write as a closed descriptor would.
FdSink standard_output_sink();

// The final check of standard output: closing it can still report a lost
// write (a full disk behind a network file system). Throws OutputFailed.
void close_standard_output();

}  // namespace nbl
