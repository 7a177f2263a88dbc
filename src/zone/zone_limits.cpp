// Runs of immune ranges and the limits of penetration, from sampled points
// refined where the verdicts change.
#include "zone/zone_limits.h"

#include <cmath>

namespace nbl::zone {

// The samples must come in rising range. They are kept as they are and new points go in between,
// so the result is in rising range too.
std::vector<RangePoint> refine_limits(const std::vector<RangePoint>& samples,
                                      const std::function<RangeState(double range)>& at,
                                      double resolution) {
  std::vector<RangePoint> points;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i > 0 && !(samples[i - 1].state == samples[i].state)) {
      const double a = samples[i - 1].range, b = samples[i].range;
      // Counting in whole steps avoids adding up rounding errors. Between 1000 and 1030 at
      // resolution 10, k runs from 101 to 102 and gives 1010 and 1020, so neither sample is
      // repeated.
      for (double k = std::floor(a / resolution) + 1; k * resolution < b; ++k) {
        points.push_back({k * resolution, at(k * resolution)});
      }
    }
    points.push_back(samples[i]);
  }
  return points;
}

ZoneLimits find_zones(const std::vector<RangePoint>& points) {
  ZoneLimits limits;
  bool in_zone = false;
  for (const RangePoint& p : points) {
    if (p.state.immune()) {
      if (!in_zone) limits.zones.push_back({p.range, p.range});
      limits.zones.back().to = p.range;
    }
    in_zone = p.state.immune();
    if (p.state.belt_penetrated) limits.belt_out_to = p.range;
    // The first penetrated range is kept here, while belt_out_to above is overwritten to the last.
    if (p.state.deck_penetrated && !limits.deck_from) limits.deck_from = p.range;
  }
  return limits;
}

}  // namespace nbl::zone
