// Batch input and output over standard streams: answers from a pipe, a file
// or a test's script, one line each; plain text out, or a terminal's stream.
#pragma once

#include <istream>
#include <ostream>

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

class StreamOutput : public OutputSide {
 public:
  StreamOutput(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}
  void write(std::string_view text) override { out_.write(text.data(), text.size()); }
  void flush() override { out_.flush(); }
  bool is_terminal() const override { return terminal_; }

 private:
  std::ostream& out_;
  bool terminal_;
};

}  // namespace nbl
