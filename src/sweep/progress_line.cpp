// The progress line's timing and its words.
#include "sweep/progress_line.h"

#include <string>

namespace nbl::sweep {

// Without a terminal line_ stays empty, which turns at and finish into no-ops, and the clock is
// not read.
ProgressLine::ProgressLine(std::ostream* terminal, TerminalConventions conventions,
                           std::function<Clock::time_point()> now)
    : now_(std::move(now)) {
  if (terminal == nullptr) return;
  line_.emplace(*terminal, conventions);
  start_ = last_shown_ = now_();
}

void ProgressLine::begin(const char* pass, std::size_t total) {
  pass_ = pass;
  total_ = total;
  looked_at_ = 0;
}

// The point count is compared first, so the clock is read only once every kPointsBetweenLooks
// points.
void ProgressLine::at(std::size_t done) {
  if (!line_ || done - looked_at_ < kPointsBetweenLooks) return;
  looked_at_ = done;
  const Clock::time_point t = now_();
  // The first second counts from construction, not from begin, so a later pass may show its line
  // at once.
  if (t - start_ < std::chrono::seconds(1) ||
      (shown_ && t - last_shown_ < std::chrono::milliseconds(250)))
    return;
  line_->show("nblsweep: " + std::string(pass_) + " " + std::to_string(done) + " of " +
              std::to_string(total_) + " points");
  shown_ = true;
  last_shown_ = t;
}

void ProgressLine::finish() {
  if (line_) line_->clear();
  shown_ = false;
}

}  // namespace nbl::sweep
