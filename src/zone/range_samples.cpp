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

namespace {

RangeSample sample_of(const RangeRow& row) {
  return {row.range, whole_velocity(row.velocity), row.fall};
}

}  // namespace

RangeSamples::RangeSamples(const std::vector<RangeRow>& rows, std::optional<double> step)
    : rows_(rows), step_(step) {
  if (!step_) {
    size_ = rows_.size();
    return;
  }
  // Ranges first + k STEP below the last range, then the last range: the k
  // below the first k at which first + k STEP reaches the last range, which
  // only rises with k. A step the tool takes gives at most kMaxRanges.
  const double first = rows_.front().range, last = rows_.back().range;
  double k = std::max(0.0, std::floor((last - first) / *step_));
  while (k > 0 && first + (k - 1) * *step_ >= last) --k;
  while (first + k * *step_ < last) ++k;
  size_ = static_cast<std::size_t>(k) + 1;
}

double RangeSamples::range(std::size_t k) const {
  if (!step_) return rows_[k].range;
  if (k + 1 == size_) return rows_.back().range;
  // Ranges as first + k STEP, not by repeated addition, so no error builds up.
  return rows_.front().range + static_cast<double>(k) * *step_;
}

RangeSample RangeSamples::operator[](std::size_t k) const {
  if (!step_ || k + 1 == size_) return sample_of(step_ ? rows_.back() : rows_[k]);
  return sample_of(interpolate(rows_, range(k)));
}

RangeSamples sample_ranges(const std::vector<RangeRow>& rows, std::optional<double> step) {
  return RangeSamples(rows, step);
}

}  // namespace nbl::zone
