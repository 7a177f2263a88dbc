// The chart of a solved sweep: the answer of the inverse question (TPEN, and TPENMAX where it
// differs) against the varied input, one pair of curves for each named case.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "charts/setup.h"
#include "console/output_sink.h"

namespace nbl::charts {

// What a solved sweep's chart draws of one point: NaN where there is no answer.
struct SolvedChartPoint {
  float pen = std::numeric_limits<float>::quiet_NaN();  // TPEN as typed
  float max = std::numeric_limits<float>::quiet_NaN();  // TPENMAX as typed
  bool guarded = false;
};

struct SolvedCurve {
  std::string name;                      // the case's name; empty for a sweep of one case
  std::vector<SolvedChartPoint> points;  // one for each value of the varied input, in order
};

struct SolvedChartSetup {
  ChartSetup chart;         // the head and the varied input (x)
  std::string solved_axis;  // "Plate thickness (inches)"
  std::string pen_label;    // "TPEN: thickest plate, every thinner one penetrated"
  std::string max_label;    // "TPENMAX: thickest plate penetrated anywhere"
  std::string gap_label;    // what a gap in the TPEN curve means
};

// The whole chart, point i of each curve at the grid's place i. Each write may throw
// OutputFailed.
void write_solved_chart(const SolvedChartSetup& setup, const std::vector<SolvedCurve>& curves,
                        OutputSink& sink);

}  // namespace nbl::charts
