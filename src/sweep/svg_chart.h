// Charts of a sweep as SVG text: for one varied input the NBL curves against
// it, for two a penetration map coloured by verdict. Plain XML written here,
// with the layout arithmetic (round-number ticks, linear scales) exposed. The
// text goes to its sink in large blocks as it is made.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/output_sink.h"
#include "model/run_limits.h"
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

// One point of a curve chart, in sweep order; NaN where the page prints no
// value. Twenty bytes, since a curve of a million points keeps them all.
struct ChartPoint {
  float true_nbl = 0;
  float m79_nbl = 0;
  float nose_first_nbl = 0;  // the true NBL where the page says the two are one
  float velocity = 0;        // the striking velocity R(VS, 1)
  Verdict verdict = Verdict::Guarded;
};

struct ChartSetup {
  std::string title;
  std::string fixed_inputs;  // what stays the same at every point
  ChartAxis x;
  std::optional<ChartAxis> y;                      // a second varied input makes a map
  std::string velocity_unit = "ft/sec";            // of the NBL curves
  double highest_velocity = kMaxStrikingVelocity;  // the dialog's highest, in that unit
};

// The whole curve chart of one varied input, its points in sweep order, point
// i at the grid's place i. The axes need every value first, so the points are
// kept until the end.
void write_curve_chart(const ChartSetup& setup, const std::vector<ChartPoint>& points,
                       OutputSink& sink);

// A penetration map of two varied inputs, written as its points come: the
// head at once, each rectangle of merged cells as soon as it is complete, the
// axes and legend at the end. Each write may throw OutputFailed.
class MapChart {
 public:
  MapChart(const ChartSetup& setup, OutputSink& sink);
  ~MapChart();
  MapChart(const MapChart&) = delete;
  MapChart& operator=(const MapChart&) = delete;

  // The next point's verdict, in sweep order (the first varied input slowest).
  void add(Verdict verdict);
  // Everything after the cells; the chart is then complete in the sink.
  void finish();

 private:
  struct Drawing;
  std::unique_ptr<Drawing> drawing_;
};

}  // namespace nbl::sweep
