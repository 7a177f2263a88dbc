// The ship against the shell at one range: both plates run, and what the range
// means for the zone.
#pragma once

#include <optional>

#include "model/coefficient_tables.h"
#include "zone/angles.h"
#include "zone/plate_runs.h"
#include "zone/range_samples.h"
#include "zone/zone_limits.h"

namespace nbl::zone {

// The plates given (at least one) and the belt's attitude to the line of fire.
struct Ship {
  std::optional<Plate> belt, deck;
  BeltAttitude attitude;
};

struct ZoneRow {
  RangeSample sample;
  std::optional<PlateRun> belt, deck;  // none for a plate not given
  RangeState state;
};

// What the plates' solves at one range leave for the next.
struct ShipWarmStart {
  solve::WarmStart belt, deck;
};

// The ship at one range; each plate's TPEN (when asked for) started from
// `warm` when given, which is then left for the next range.
ZoneRow run_range(const CoefficientTables& tables, const Ship& ship, const RangeSample& sample,
                  bool with_tpen, ShipWarmStart* warm = nullptr);

}  // namespace nbl::zone
