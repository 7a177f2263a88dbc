// Batch input and output over standard streams: answers from a pipe, a file
// or a test's script, one line each; plain text out, or a terminal's stream.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "control/console.h"

namespace nbl {

// Each line read takes the next input line. Each key takes one whole line:
// its first character is the key, an empty line is ENTER.
class StreamInput : public InputSide {
 public:
  explicit StreamInput(std::istream& in) : in_(in) {}
  std::string read_line() override;
  std::string read_key() override;
  bool would_block() const override;
  bool echoes_lines() const override { return false; }

 private:
  std::istream& in_;
};

// Collects the many short texts of a page and hands them to the stream in
// large blocks: one stream write per block, not per label and number.
class StreamOutput : public OutputSide {
 public:
  StreamOutput(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {
    pending_.reserve(kBlock);
  }
  ~StreamOutput() override { hand_over(); }
  StreamOutput(const StreamOutput&) = delete;
  StreamOutput& operator=(const StreamOutput&) = delete;
  void write(std::string_view text) override {
    pending_.append(text);
    if (pending_.size() >= kBlock) hand_over();
  }
  void flush() override {
    hand_over();
    out_.flush();
  }
  bool is_terminal() const override { return terminal_; }

 private:
  static constexpr std::size_t kBlock = 1 << 16;
  void hand_over() {
    if (pending_.empty()) return;
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
  }
  std::ostream& out_;
  bool terminal_;
  std::string pending_;
};

}  // namespace nbl
