// Batch input and output: answers from a pipe, a file or a test's script, one
// line each; text out through a checked sink in large blocks.
#pragma once

#include <istream>
#include <string>

#include "console/block_buffer.h"
#include "console/console.h"
#include "console/output_sink.h"

namespace nbl {

// Each line read takes the next input line, of which the first kMaxLineBytes
// are kept. Each key takes one whole line: its first character is the key, an
// empty line is ENTER.
class StreamInput : public InputSide {
 public:
  explicit StreamInput(std::istream& in) : in_(in) {}
  std::string read_line(std::string_view row) override;
  std::string read_key(std::string_view row) override;
  bool would_block() const override;
  bool echoes_lines() const override { return false; }
  bool reads_row() const override { return false; }

 private:
  std::istream& in_;
};

// Text for a transcript (or, with `escapes`, a terminal that takes them),
// handed to the sink in 64 KiB blocks. A write that fails throws
// OutputFailed; nothing is written at destruction.
class StreamOutput : public OutputSide {
 public:
  StreamOutput(OutputSink& sink, bool escapes) : buffer_(sink), escapes_(escapes) {}
  void write(std::string_view text) override { buffer_.append(text); }
  void flush() override { buffer_.flush(); }
  bool sends_escapes() const override { return escapes_; }

 private:
  BlockBuffer buffer_;
  bool escapes_;
};

}  // namespace nbl
