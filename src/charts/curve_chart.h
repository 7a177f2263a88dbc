// The charts of a sweep's runs as SVG text: for one varied input the NBL
// curves against it with the verdict at the striking velocity as pale bands
// behind them, for two a penetration map coloured by verdict (map_chart.h).
#pragma once

#include <string>
#include <vector>

#include "charts/setup.h"
#include "console/output_sink.h"
#include "report/verdict.h"

namespace nbl::charts {

// One point of a curve chart, in sweep order; NaN where the page prints no
// value. Twenty bytes, since a curve of a million points keeps them all.
struct ChartPoint {
  float true_nbl = 0;
  float m79_nbl = 0;
  float nose_first_nbl = 0;  // the true NBL where the page says the two are one
  float velocity = 0;        // the striking velocity R(VS, 1)
  Verdict verdict = Verdict::Guarded;
};

// The whole curve chart of one varied input, its points in sweep order, point
// i at the grid's place i. The axes need every value first, so the points are
// kept until the end.
void write_curve_chart(const ChartSetup& setup, const std::vector<ChartPoint>& points,
                       OutputSink& sink);

}  // namespace nbl::charts
