// One ship against one gun: every range of its range table (or of a step
// through it) run on the shared threads and taken up in order of range, and
// the points the summary and the chart read: the ranges where what happens
// changes, refined between the samples. A unit of its own, without globals,
// so that a tool can run many ships against many guns.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "model/coefficient_tables.h"
#include "zone/range_samples.h"
#include "zone/zone_limits.h"
#include "zone/zone_rows.h"

namespace nbl::zone {

struct ZoneWork {
  const CoefficientTables* tables = nullptr;  // filled
  const Ship* ship = nullptr;
  const std::vector<RangeRow>* table = nullptr;  // the range table, at least one row
  std::optional<double> step;                    // none: the table's own rows
  bool with_tpen = true;                         // each plate's TPEN solved at each range
  bool with_points = false;                      // the points and limits worked out
  std::size_t jobs = 0;                          // threads; 0: as the points engine plans
};

struct ZoneResult {
  // The first and last range of each run of ranges where the same happens,
  // and ranges every 10 yards between two samples where it changes: the
  // zones and limits read the same from them as from every range.
  std::vector<RangePoint> points;
  ZoneLimits limits;
};

// Every range's row, in order of range, to `take` on the calling thread (an
// exception from it stops the work and goes on to the caller). Each plate's
// thickness solve starts from its solve at the range before.
ZoneResult run_zone_ranges(const ZoneWork& work, const std::function<void(const ZoneRow&)>& take);

}  // namespace nbl::zone
