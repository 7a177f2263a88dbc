// The immune-zone diagram as SVG: the thickness each plate's obliquity lets
// the shell through against range, the ship's belt and deck as horizontal
// lines, and the immune zones shaded with their limits labelled.
#pragma once

#include <string>
#include <vector>

#include "zone/zone_limits.h"
#include "zone/zone_rows.h"

namespace nbl::zone {

struct ZoneChart {
  std::string title;         // names the shell and the target
  std::string fixed_inputs;  // the projectile's inputs given
  const Ship* ship = nullptr;
};

// The whole SVG document; `rows` in order of range, `limits` from them.
std::string render_zone_svg(const ZoneChart& chart, const std::vector<ZoneRow>& rows,
                            const ZoneLimits& limits);

}  // namespace nbl::zone
