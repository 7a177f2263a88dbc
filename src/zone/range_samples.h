// The ranges at which the zone is worked out: a gun's range table as given,
// or sampled every STEP yards between its rows.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace nbl::zone {

// The most ranges a zone is worked out at from a step: the table streams,
// the summary keeps only where the verdicts change. A chart keeps every
// range, so it takes fewer; and the ranges refined every 10 yards between
// samples are counted on their own.
constexpr std::size_t kMaxRanges = 10000000;
constexpr std::size_t kMaxChartRanges = 1000000;
constexpr std::size_t kMaxRefinedRanges = 1000000;

// One row of a range table: yards, ft/sec, degrees below the horizontal.
struct RangeRow {
  double range = 0;
  double velocity = 0;
  double fall = 0;
};

// One range of the zone: the velocity as the dialog takes it, a whole number.
struct RangeSample {
  double range = 0;
  float velocity = 0;  // INT(v + 0.5)
  double fall = 0;
};

// The velocity and fall at a range within the table, linear in double
// between the rows that bracket it. Rows have strictly increasing ranges.
RangeRow interpolate(const std::vector<RangeRow>& rows, double range);

// The velocity of a row or an interpolated point, rounded to a whole ft/sec.
float whole_velocity(double velocity);

// Without a step, the rows themselves; with one, every STEP yards from the
// first range, the last range always included. Each range is worked out when
// it is asked for, so that millions of them take no memory.
class RangeSamples {
 public:
  // The rows (at least one) outlive the samples.
  RangeSamples(const std::vector<RangeRow>& rows, std::optional<double> step);
  std::size_t size() const { return size_; }
  RangeSample operator[](std::size_t k) const;
  // Its range alone.
  double range(std::size_t k) const;

 private:
  const std::vector<RangeRow>& rows_;
  std::optional<double> step_;
  std::size_t size_ = 0;
};

RangeSamples sample_ranges(const std::vector<RangeRow>& rows, std::optional<double> step);

}  // namespace nbl::zone
