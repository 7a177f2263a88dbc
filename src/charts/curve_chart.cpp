// NBL curves against one varied input, the verdict at the striking velocity
// as pale bands behind them.
#include "charts/curve_chart.h"

#include <algorithm>
#include <cmath>

#include "charts/legend.h"
#include "charts/runs.h"

namespace nbl::charts {

// Goes through the points twice: first for the value range and the verdicts that occur, then to
// draw back to front, since later SVG elements cover earlier ones.
void write_curve_chart(const ChartSetup& setup, const std::vector<ChartPoint>& points,
                       OutputSink& sink) {
  Document d(setup.head, sink);
  const auto [x_lo, x_hi] = extent(setup.x);
  const Ticks xt = round_ticks(x_lo, x_hi);
  double y_lo = INFINITY, y_hi = -INFINITY;
  VerdictsPresent present{};
  for (const ChartPoint& p : points) {
    // Recorded before the finite check below, so a point with no printable value still puts its
    // verdict in the legend.
    present[static_cast<int>(p.verdict)] = true;
    for (float v : {p.true_nbl, p.m79_nbl, p.nose_first_nbl, p.velocity}) {
      // An infinite value would stretch the axis to the tick limit and flatten each curve.
      if (!std::isfinite(v)) continue;
      y_lo = std::min(y_lo, static_cast<double>(v));
      y_hi = std::max(y_hi, static_cast<double>(v));
    }
  }
  // Values from 1130 to 2480 give a step of 200 and an axis from 1000 to 2600.
  const Ticks yt = round_ticks(y_lo, y_hi);
  const LinearScale sx{xt.lo(), xt.hi(), kLeft, kRight};
  const LinearScale sy{yt.lo(), yt.hi(), d.bottom(), d.top()};

  // The verdict at the striking velocity: one band for each run of points
  // with the same verdict, up to the highest striking velocity at most.
  const double band_top = std::clamp(sy(setup.highest_velocity), d.top(), d.bottom());
  Bands bands(d, "verdicts");
  for_each_run(
      points.size(), [&](std::size_t i) { return points[i].verdict; },
      [&](std::size_t first, std::size_t last, Verdict verdict) {
        // Cells meet halfway between points, so neighbouring bands touch: with points at 0, 10, 20
        // and 30, a run of the middle two spans 5 to 25.
        bands.band(sx(cell(setup.x, first).first), band_top, sx(cell(setup.x, last).second),
                   d.bottom(), verdict);
      });
  bands.end();
  beyond_highest_velocity(d, sy, setup.highest_velocity, setup.velocity_unit);
  x_axis(d, xt, sx, setup.x.title, true);
  y_axis(d, yt, sy, "Navy ballistic limit, striking velocity (" + setup.velocity_unit + ")", true);
  const auto draw = [&](const char* css, float ChartPoint::*value) {
    series(
        d, "class=\"series " + std::string(css) + "\" data-series=\"" + css + "\"", setup.x,
        points.size(), [&](std::size_t i) { return points[i].*value; }, sx, sy);
  };
  // The nose-first curve comes last: where it coincides with the true NBL, its narrower dashes
  // leave the solid line visible between them.
  draw("vs", &ChartPoint::velocity);
  draw("m79", &ChartPoint::m79_nbl);
  draw("true", &ChartPoint::true_nbl);
  draw("nf", &ChartPoint::nose_first_nbl);
  frame(d);

  Legend legend(d);
  legend.heading("Curves");
  legend.key(series_class("true"), "True NBL (all effects)");
  legend.key(series_class("nf"), "Nose-first NBL");
  legend.key(series_class("m79"), "M79 NBL (bare nose)");
  legend.key(series_class("vs"), "Striking velocity");
  legend.skip(16);
  legend.heading("Verdict at VS (bands)");
  legend.verdicts(present, kBandOpacity);
  legend.count(std::to_string(points.size()) + (points.size() == 1 ? " point" : " points"));
  // Writes the closing tag and flushes, so nothing can be drawn after it.
  d.finish();
}

}  // namespace nbl::charts
