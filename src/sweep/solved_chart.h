// The chart of a solved sweep: the answer of the inverse question (TPEN, and TPENMAX where it
// differs) against the varied input, one pair of curves for each named case.
#pragma once

#include <string>
#include <vector>

#include "console/output_sink.h"
#include "sweep/solve_rows.h"
#include "sweep/svg_chart.h"

namespace nbl::sweep {

struct SolvedCurve {
  std::string name;                      // the case's name; empty for a sweep of one case
  std::vector<SolvedChartPoint> points;  // one for each value of the varied input, in order
};

struct SolvedChartSetup {
  ChartSetup chart;         // the title, the fixed inputs and the varied input (x)
  std::string solved_axis;  // "Plate thickness (inches)"
  std::string pen_label;    // "TPEN: thickest plate, every thinner one penetrated"
  std::string max_label;    // "TPENMAX: thickest plate penetrated anywhere"
  std::string gap_label;    // what a gap in the TPEN curve means
};

// The whole chart, point i of each curve at the grid's place i. Each write may throw
// OutputFailed.
void write_solved_chart(const SolvedChartSetup& setup, const std::vector<SolvedCurve>& curves,
                        OutputSink& sink);

}  // namespace nbl::sweep
