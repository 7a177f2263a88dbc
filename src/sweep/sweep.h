// The sweep tool: every point of the varied inputs derived as the dialog
// derives it, run through the model, and written as one CSV row of the values
// the results page prints; optionally drawn as a chart.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "console/exit_status.h"
#include "console/output_sink.h"
#include "console/terminal_conventions.h"
#include "dialog/entries.h"
#include "model/run_parameters.h"
#include "sweep/options.h"
#include "sweep/progress_line.h"

namespace nbl::sweep {

struct SweepEnvironment {
  std::ostream* progress = nullptr;          // stderr when it is a terminal
  TerminalConventions progress_conventions;  // that terminal's, from TERM and NO_COLOR
  std::function<Clock::time_point()> now = Clock::now;
  // When set, the chart goes here, not to the --svg file (the library's
  // charts, as text).
  OutputSink* chart = nullptr;
};

// The whole tool on its arguments (without the program name): CSV on `out`,
// help on `out`, one-line messages on `err`. Returns the exit status: done, a
// bad command line or refused value, or an output that could not be written
// (the table, or the chart, which then leaves no file behind).
int run_sweep(const std::vector<std::string>& args, OutputSink& out, std::ostream& err,
              const SweepEnvironment& env = {});

}  // namespace nbl::sweep
