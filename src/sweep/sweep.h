// The sweep tool: every point of the varied inputs derived as the dialog
// derives it, run through the model, and written as one CSV row of the values
// the results page prints; optionally drawn as a chart.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "console/exit_status.h"
#include "console/output_sink.h"

namespace nbl::sweep {

using Clock = std::chrono::steady_clock;

// A line on a terminal saying how far a long sweep has got: nothing during the
// first second of the tool, then at most a few updates a second, cleared at
// the end.
class ProgressLine {
 public:
  // `terminal` is where the line goes, or nullptr for none. The second
  // starts here.
  explicit ProgressLine(std::ostream* terminal,
                        std::function<Clock::time_point()> now = Clock::now);
  // A pass over the points: "checking" them, then "computing" them.
  void begin(const char* pass, std::size_t total);
  // Called as points are done, in order; reads the clock only every few
  // thousand points.
  void at(std::size_t done);
  void finish();

 private:
  std::ostream* terminal_;
  std::function<Clock::time_point()> now_;
  const char* pass_ = "";
  std::size_t total_ = 0;
  static constexpr std::size_t kPointsBetweenLooks = 4096;
  std::size_t looked_at_ = 0;  // points done when the clock was last read
  Clock::time_point start_;
  Clock::time_point last_shown_;
  bool shown_ = false;
};

struct SweepEnvironment {
  std::ostream* progress = nullptr;  // stderr when it is a terminal
  std::function<Clock::time_point()> now = Clock::now;
};

// The whole tool on its arguments (without the program name): CSV on `out`,
// help on `out`, one-line messages on `err`. Returns the exit status: done, a
// bad command line or refused value, or an output that could not be written
// (the table, or the chart, which then leaves no file behind).
int run_sweep(const std::vector<std::string>& args, OutputSink& out, std::ostream& err,
              const SweepEnvironment& env = {});

}  // namespace nbl::sweep
