// Charts of a sweep as SVG text: for one varied input the NBL curves against
// it, for two a penetration map coloured by verdict. Plain XML written here,
// with the layout arithmetic (round-number ticks, linear scales) exposed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "report/page_values.h"

namespace nbl::sweep {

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
// intervals; a single value is widened by a tenth of itself on either side.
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

// One point of the sweep; NaN where the page prints no value.
struct ChartPoint {
  std::size_t ix = 0, iy = 0;  // grid indices of the varied inputs
  Verdict verdict = Verdict::Guarded;
  float true_nbl = 0;
  float m79_nbl = 0;
  float nose_first_nbl = 0;  // the true NBL where the page says the two are one
  float velocity = 0;        // the striking velocity R(VS, 1)
};

struct ChartSetup {
  std::string title;
  std::string fixed_inputs;  // what stays the same at every point
  ChartAxis x;
  std::optional<ChartAxis> y;  // a second varied input makes a map
};

// The whole SVG document. Points come in sweep order.
std::string render_svg(const ChartSetup& setup, const std::vector<ChartPoint>& points);

}  // namespace nbl::sweep
