// One ship against one gun: the request checked and its ranges sampled, then
// every range run and the zone's limits found. The tool's table, summary and
// chart are made from it, and so is each ship and gun of a table of many.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/coefficient_tables.h"
#include "zone/range_samples.h"
#include "zone/ship_setup.h"
#include "zone/zone_limits.h"
#include "zone/zone_options.h"
#include "zone/zone_rows.h"
#include "zone/zone_runs.h"

namespace nbl::zone {

// Everything a zone works from, once checked.
struct Zone {
  const ZoneRequest& request;
  ShipSetup setup;
  std::vector<RangeRow> table;
  CoefficientTables tables;
};

// The ranges of the table at the request's step checked and the coefficient
// tables filled; the message of a step giving too many ranges (for a chart,
// which keeps every one, fewer) or two ranges that are one single-precision
// number, or "".
std::string sample_zone(Zone& z);

// The work of running the zone's ranges: with `with_tpen` each plate's
// thickness penetrated solved, with `with_points` the summary's points and
// limits found, on `jobs` threads (0: as the points engine plans).
ZoneWork zone_work(const Zone& z, bool with_tpen, bool with_points, std::size_t jobs);

// The zone as the summary tells it: every range run without the thickness
// penetrated, on the calling thread, refined and its zones found.
ZoneResult summary_zone(const Zone& z);

}  // namespace nbl::zone
