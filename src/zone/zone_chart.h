// The immune-zone diagram as SVG: the thickness each plate's obliquity lets
// the shell through against range, the ship's belt and deck as horizontal
// lines, and the immune zones shaded with their limits labelled.
#pragma once

#include <string>
#include <vector>

#include "console/output_sink.h"
#include "zone/zone_limits.h"
#include "zone/zone_rows.h"

namespace nbl::zone {

struct ZoneChart {
  std::string title;         // names the shell and the target
  std::string fixed_inputs;  // the projectile's inputs given
  const Ship* ship = nullptr;
  bool metric = false;  // ranges in metres, thicknesses in mm
};

// The whole SVG document on `sink` (whose writes may throw OutputFailed):
// the curves from `rows`, in order of range; the bands from `points`, the
// rows' ranges with those refined between them, and `limits`, their zones.
void write_zone_chart(const ZoneChart& chart, const std::vector<ZoneRow>& rows,
                      const std::vector<RangePoint>& points, const ZoneLimits& limits,
                      OutputSink& sink);

}  // namespace nbl::zone
