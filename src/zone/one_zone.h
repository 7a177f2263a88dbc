// One ship against one gun: the request checked and its ranges sampled, then
// every range run and the zone's limits found. The tool's table, summary and
// chart are made from it, and so is each ship and gun of a table of many.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/coefficient_tables.h"
#include "zone/range_samples.h"
#include "zone/ship_setup.h"
#include "zone/zone_limits.h"
#include "zone/zone_options.h"
#include "zone/zone_rows.h"

namespace nbl::zone {

// Everything a zone works from, once checked.
struct Zone {
  const ZoneRequest& request;
  ShipSetup setup;
  std::vector<RangeRow> table;
  std::vector<RangeSample> samples;
  CoefficientTables tables;
};

// The ranges of the table sampled at the request's step into `z.samples`,
// and the coefficient tables filled; the message of a step giving too many
// ranges or two ranges that are one single-precision number, or "".
std::string sample_zone(Zone& z);

// Every sampled range run in order of range, each row handed to `each` (when
// set); the rows are kept and returned when `keep`.
std::vector<ZoneRow> run_samples(const Zone& z, bool with_tpen, bool keep,
                                 const std::function<void(const ZoneRow&)>& each = {});

// The sampled ranges of `rows` with, where their states differ, ranges
// every 10 yards between them; and the zones and limits of those points.
struct ZonePoints {
  std::vector<RangePoint> points;
  ZoneLimits limits;
};
ZonePoints zone_points(const Zone& z, const std::vector<ZoneRow>& rows);

// The zone as the summary tells it: every range run without the thickness
// penetrated, refined and its zones found.
ZonePoints summary_zone(const Zone& z);

}  // namespace nbl::zone
