// Collects the many short texts of a page or a table and hands them to their
// sink in large blocks: one write per 64 KiB, not one per label and number.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "console/output_sink.h"

namespace nbl {

class BlockBuffer {
 public:
  static constexpr std::size_t kBlock = 1 << 16;

  explicit BlockBuffer(OutputSink& sink) : sink_(sink), block_(new char[kBlock]) {}
  BlockBuffer(const BlockBuffer&) = delete;
  BlockBuffer& operator=(const BlockBuffer&) = delete;

  // The block never grows: a text that does not fit is preceded by a flush,
  // and one of a block or more goes to the sink whole.
  void append(std::string_view text) {
    if (text.empty()) return;
    if (text.size() > kBlock - used_) {
      flush();
      if (text.size() >= kBlock) {
        sink_.write(text);
        return;
      }
    }
    std::memcpy(block_.get() + used_, text.data(), text.size());
    used_ += text.size();
  }
  void append(char c) {
    if (used_ == kBlock) flush();
    block_[used_++] = c;
  }
  // Hands over what is pending; throws OutputFailed when the sink does. What
  // was pending is dropped either way, so a failed block is not retried.
  void flush() {
    if (used_ == 0) return;
    const std::size_t size = used_;
    used_ = 0;
    sink_.write(std::string_view(block_.get(), size));
  }

 private:
  OutputSink& sink_;
  std::unique_ptr<char[]> block_;
  std::size_t used_ = 0;
};

}  // namespace nbl
