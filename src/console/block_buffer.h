// Collects the many short texts of a page or a table and hands them to their
// sink in large blocks: one write per 64 KiB, not one per label and number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/output_sink.h"

namespace nbl {

class BlockBuffer {
 public:
  static constexpr std::size_t kBlock = 1 << 16;

  explicit BlockBuffer(OutputSink& sink) : sink_(sink) { pending_.reserve(kBlock); }
  BlockBuffer(const BlockBuffer&) = delete;
  BlockBuffer& operator=(const BlockBuffer&) = delete;

  void append(std::string_view text) {
    pending_.append(text);
    if (pending_.size() >= kBlock) flush();
  }
  void append(char c) {
    pending_.push_back(c);
    if (pending_.size() >= kBlock) flush();
  }
  // Hands over what is pending; throws OutputFailed when the sink does. What
  // was pending is dropped either way, so a failed block is not retried.
  void flush() {
    if (pending_.empty()) return;
    struct ClearAfter {
      std::string& text;
      ~ClearAfter() { text.clear(); }
    } clear_after{pending_};
    sink_.write(pending_);
  }

 private:
  OutputSink& sink_;
  std::string pending_;
};

}  // namespace nbl
