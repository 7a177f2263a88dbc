// Many ships' parts against many guns: every pair's zone, each worked out by
// the same code as one zone's summary, on the shared threads, and written as
// one table, one aligned summary or one chart.
#pragma once

#include <ostream>

#include "console/output_sink.h"
#include "zone/zone.h"
#include "zone/zone_options.h"

namespace nbl::zone {

// The most pairs of a ship's part and a gun in one run.
constexpr std::size_t kMaxPairs = 100000;

// The table (or summary) of the request's ships and guns on `out`, the
// chart when asked for; a fault of the files or the pairs on `err` as one
// line. The exit status; throws OutputFailed for `out` and ChartFailed for
// the chart, as the single zone's writing does.
int run_pairs(const ZoneRequest& request, OutputSink& out, std::ostream& err,
              const ZoneEnvironment& env);

}  // namespace nbl::zone
