// Linear interpolation in a range table.
#include "zone/range_samples.h"

#include <algorithm>
#include <cmath>

namespace nbl::zone {

RangeRow interpolate(const std::vector<RangeRow>& rows, double range) {
  if (range <= rows.front().range) return rows.front();
  if (range >= rows.back().range) return rows.back();
  const auto upper = std::upper_bound(rows.begin(), rows.end(), range,
                                      [](double r, const RangeRow& row) { return r < row.range; });
  const RangeRow& b = *upper;
  const RangeRow& a = *(upper - 1);
  const double w = (range - a.range) / (b.range - a.range);
  return {range, a.velocity + w * (b.velocity - a.velocity), a.fall + w * (b.fall - a.fall)};
}

float whole_velocity(double velocity) {
  // INT(v + 0.5) as the dialog would store a typed whole number.
  return static_cast<float>(std::floor(velocity + 0.5));
}

std::vector<RangeSample> sample_ranges(const std::vector<RangeRow>& rows,
                                       std::optional<double> step) {
  std::vector<RangeSample> samples;
  const auto add = [&samples](const RangeRow& row) {
    samples.push_back({row.range, whole_velocity(row.velocity), row.fall});
  };
  if (rows.empty()) return samples;
  if (!step) {
    for (const RangeRow& row : rows) add(row);
    return samples;
  }
  const double first = rows.front().range, last = rows.back().range;
  // Ranges as first + k STEP, not by repeated addition, so no error builds up.
  for (double k = 0;; ++k) {
    const double range = first + k * *step;
    if (range >= last) break;
    add(interpolate(rows, range));
  }
  add(rows.back());
  return samples;
}

}  // namespace nbl::zone
