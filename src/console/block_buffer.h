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

  // The buffer never grows past its block: a text that does not fit is
  // preceded by a flush, and one of a block or more goes to the sink whole.
  void append(std::string_view text) {
    if (pending_.size() + text.size() > kBlock) {
      flush();
      if (text.size() >= kBlock) {
        sink_.write(text);
        return;
      }
    }
    pending_.append(text);
  }
  void append(char c) {
    if (pending_.size() == kBlock) flush();
    pending_.push_back(c);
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
