// What the sweep's chart shows: its kind, its title, the fixed inputs and
// the axes of the varied inputs, from the request.
#pragma once

#include "charts/curve_chart.h"
#include "charts/solved_chart.h"
#include "sweep/options.h"
#include "sweep/sweep_points.h"

namespace nbl::sweep {

ChartKind chart_kind(const SweepRequest& r);

// The curve chart of one varied input, or the map of two, of the grid's
// points: its fixed inputs as the points' runs use them.
charts::ChartSetup chart_setup(const Grid& grid);

// The chart of a solved sweep: the answer against the one varied input.
charts::SolvedChartSetup solved_chart_setup(const Grid& grid);

}  // namespace nbl::sweep
