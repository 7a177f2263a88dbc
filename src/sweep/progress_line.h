// A line on a terminal saying how far a long sweep has got: nothing during the
// first second of the tool, then at most a few updates a second, cleared at
// the end; written over in place by the terminal's conventions.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>

#include "console/status_line.h"
#include "console/terminal_conventions.h"

namespace nbl::sweep {

using Clock = std::chrono::steady_clock;

class ProgressLine {
 public:
  // `terminal` is where the line goes, or nullptr for none; `conventions`
  // are its own. The second starts here.
  ProgressLine(std::ostream* terminal, TerminalConventions conventions,
               std::function<Clock::time_point()> now = Clock::now);
  // A pass over the points: "checking" them, then "computing" them.
  void begin(const char* pass, std::size_t total);
  // Called as points are done, in order; reads the clock only every few
  // thousand points.
  void at(std::size_t done);
  void finish();

 private:
  std::optional<StatusLine> line_;
  std::function<Clock::time_point()> now_;
  const char* pass_ = "";
  std::size_t total_ = 0;
  static constexpr std::size_t kPointsBetweenLooks = 4096;
  std::size_t looked_at_ = 0;  // points done when the clock was last read
  Clock::time_point start_;
  Clock::time_point last_shown_;
  bool shown_ = false;
};

}  // namespace nbl::sweep
