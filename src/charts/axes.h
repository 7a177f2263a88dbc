// The arithmetic of a chart's axes: round-number ticks and their labels, the
// linear scale from the data to the picture, and the grid of a varied input
// with the cell of each of its points.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace nbl::charts {

// Ticks at whole multiples of a round step (1, 2 or 5 times a power of ten),
// from the last one at or below the data to the first one at or above it.
struct Ticks {
  double step = 1;
  long long first = 0;  // tick k stands at k * step
  long long last = 0;
  double lo() const { return static_cast<double>(first) * step; }
  double hi() const { return static_cast<double>(last) * step; }
  std::vector<double> values() const;
};

// The finest round step whose ticks cover [lo, hi] in at most `max_intervals`
// intervals (at least two, which a range across zero needs); a single value
// is widened by a tenth of itself on either side, and ranges are held within
// finite bounds.
Ticks round_ticks(double lo, double hi, int max_intervals = 10);

// A tick value with just the decimals its step needs.
std::string tick_label(double value, double step);

// Maps [d0, d1] of the data onto [p0, p1] of the picture (p0 > p1 for a y axis).
struct LinearScale {
  double d0, d1, p0, p1;
  double operator()(double v) const { return p0 + (v - d0) * (p1 - p0) / (d1 - d0); }
};

// The grid of one varied input.
struct ChartAxis {
  std::string title;  // with its unit, "Obliquity (degrees)"
  double from = 0;
  double step = 1;
  std::size_t count = 1;
  double last() const { return from + static_cast<double>(count - 1) * step; }
};

// The extent of a varied input's cells: the grid itself, or one step around a single value.
std::pair<double, double> extent(const ChartAxis& a);
// The edges of cell i along an axis: halfway to its neighbours, within the extent.
std::pair<double, double> cell(const ChartAxis& a, std::size_t i);

}  // namespace nbl::charts
