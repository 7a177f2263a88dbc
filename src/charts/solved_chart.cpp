// Drawing the answers of a solved sweep: the solved quantity up, the varied input across, the
// points whose solve a guarded page stopped as grey bands.
#include "charts/solved_chart.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "charts/legend.h"
#include "charts/runs.h"

namespace nbl::charts {

namespace {

// The first curve black as the true NBL is drawn, the others in colours apart.
constexpr const char* kCurveColours[] = {"#111111", "#c8403a", "#1f78b4", "#33a02c",
                                         "#6a3d9a", "#ff7f00", "#a6761d", "#e7298a"};

const char* colour_of(std::size_t curve) { return kCurveColours[curve % std::size(kCurveColours)]; }

bool guarded_anywhere(const std::vector<SolvedCurve>& curves, std::size_t i) {
  for (const SolvedCurve& c : curves) {
    if (i < c.points.size() && c.points[i].guarded) return true;
  }
  return false;
}

// TPENMAX where it differs from TPEN.
float max_apart(const SolvedChartPoint& p) {
  return p.max == p.pen ? std::numeric_limits<float>::quiet_NaN() : p.max;
}

// Each case's curves by name, what a gap means, the guarded points, the count.
void draw_legend(Legend& legend, const SolvedChartSetup& setup,
                 const std::vector<SolvedCurve>& curves, bool any_max_apart, bool any_guarded) {
  legend.heading("Curves");
  for (std::size_t k = 0; k < curves.size(); ++k) {
    const std::string stroke = std::string(" stroke=\"") + colour_of(k) + "\"";
    if (!curves[k].name.empty()) legend.name(curves[k].name);
    legend.wrapped_key(series_class("pen") + stroke, setup.pen_label, 27);
    if (any_max_apart) legend.wrapped_key(series_class("penmax") + stroke, setup.max_label, 27);
  }
  legend.skip(8);
  legend.note(setup.gap_label, 34);
  if (any_guarded) {
    legend.skip(14);
    legend.swatch(std::string("class=\"guarded\" fill-opacity=\"") + kBandOpacity + "\"", "guarded",
                  "a page stopped the solve");
  }
  const std::size_t points = setup.chart.x.count;
  legend.count(std::to_string(points) + (points == 1 ? " point" : " points"));
}

}  // namespace

void write_solved_chart(const SolvedChartSetup& setup, const std::vector<SolvedCurve>& curves,
                        OutputSink& sink) {
  const ChartAxis& ax = setup.chart.x;
  const std::size_t points = ax.count;
  const auto [x_lo, x_hi] = extent(ax);
  const Ticks xt = round_ticks(x_lo, x_hi);
  // From 0 up: the answers read as plates or angles, not as differences.
  double y_hi = 0;
  bool any_max_apart = false;
  for (const SolvedCurve& c : curves) {
    for (const SolvedChartPoint& p : c.points) {
      for (float v : {p.pen, p.max}) {
        if (std::isfinite(v)) y_hi = std::max(y_hi, static_cast<double>(v));
      }
      any_max_apart = any_max_apart || std::isfinite(max_apart(p));
    }
  }
  const Ticks yt = round_ticks(0, y_hi);
  // Points without an answer because a candidate's page stopped before its verdict.
  bool any_guarded = false;
  for (std::size_t i = 0; i < points && !any_guarded; ++i)
    any_guarded = guarded_anywhere(curves, i);

  // The legend measured first: with many cases the page grows to hold it.
  ChartHead head = setup.chart.head;
  Legend measured(nullptr, 0);
  draw_legend(measured, setup, curves, any_max_apart, any_guarded);
  head.legend_height = measured.height();
  Document d(head, sink);
  const LinearScale sx{xt.lo(), xt.hi(), kLeft, kRight};
  const LinearScale sy{yt.lo(), yt.hi(), d.bottom(), d.top()};

  Bands bands(d, "verdicts");
  for_each_run_where(
      points, [&](std::size_t i) { return guarded_anywhere(curves, i); },
      [&](std::size_t first, std::size_t last) {
        bands.band(sx(cell(ax, first).first), d.top(), sx(cell(ax, last).second), d.bottom(),
                   Verdict::Guarded);
      });
  bands.end();
  x_axis(d, xt, sx, ax.title, true);
  y_axis(d, yt, sy, setup.solved_axis, true);
  for (std::size_t k = 0; k < curves.size(); ++k) {
    const SolvedCurve& c = curves[k];
    const std::string stroke = std::string(" stroke=\"") + colour_of(k) + "\"";
    const std::string named = c.name.empty() ? "" : " data-case=\"" + escape(c.name) + "\"";
    series(
        d, "class=\"series penmax\" data-series=\"penmax\"" + named + stroke, ax, c.points.size(),
        [&](std::size_t i) { return max_apart(c.points[i]); }, sx, sy);
    series(
        d, "class=\"series pen\" data-series=\"pen\"" + named + stroke, ax, c.points.size(),
        [&](std::size_t i) { return c.points[i].pen; }, sx, sy);
  }
  frame(d);
  Legend legend(d);
  draw_legend(legend, setup, curves, any_max_apart, any_guarded);
  d.finish();
}

}  // namespace nbl::charts
