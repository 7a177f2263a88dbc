// The sweep's second pass: every point run and written as a row, and drawn.
#pragma once

#include "console/output_sink.h"
#include "sweep/options.h"
#include "sweep/progress_line.h"
#include "sweep/sweep_points.h"

namespace nbl::sweep {

// The table on `out` and, when asked for, the chart: to `chart` when given,
// else to the --svg file, written whole; throws OutputFailed for the table
// and charts::ChartFailed for the chart. Rows go out in order as their chunks
// are done; a map's cells go to the chart as they are merged.
void write_sweep(const SweepRequest& r, const Grid& grid, const PointRunner& runner,
                 OutputSink& out, ProgressLine& progress, OutputSink* chart = nullptr);

}  // namespace nbl::sweep
