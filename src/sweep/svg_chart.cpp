// SVG charts of a sweep: NBL curves against one varied input with the verdict
// at the striking velocity as pale bands behind them, or a penetration map of
// two varied inputs with cells of one verdict merged into rectangles.
#include "sweep/svg_chart.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string_view>

#include "console/block_buffer.h"
#include "model/library_maths.h"
#include "sweep/chart_document.h"
#include "sweep/map_boundaries.h"
#include "sweep/map_cells.h"

namespace nbl::sweep {

using namespace chart;

std::vector<double> Ticks::values() const {
  std::vector<double> v;
  for (long long k = first; k <= last; ++k) v.push_back(static_cast<double>(k) * step);
  return v;
}

namespace {

// The largest magnitude a tick stands at: far beyond any single-precision
// value, and small enough that a span of two such values stays finite.
constexpr double kLargestTick = 1e300;
// The narrowest span an axis gets, relative to its values and at least: wide
// enough that a tick's index stays a small whole number.
constexpr double kNarrowestRelativeSpan = 1e-9;
constexpr double kNarrowestSpan = 1e-200;

double limited(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? 0 : std::copysign(kLargestTick, v);
  return std::clamp(v, -kLargestTick, kLargestTick);
}

}  // namespace

Ticks round_ticks(double lo, double hi, int max_intervals) {
  lo = limited(lo);
  hi = limited(hi);
  if (lo > hi) std::swap(lo, hi);
  if (!(hi > lo)) {
    const double spread = lo != 0 ? std::fabs(lo) * 0.1 : 1.0;
    lo -= spread;
    hi += spread;
  }
  const double narrowest =
      std::max(std::max(std::fabs(lo), std::fabs(hi)) * kNarrowestRelativeSpan, kNarrowestSpan);
  if (hi - lo < narrowest) {
    const double middle = lo / 2 + hi / 2;
    lo = middle - narrowest / 2;
    hi = middle + narrowest / 2;
  }
  // A range across zero needs two intervals whatever the step.
  max_intervals = std::max(max_intervals, 2);
  // From a step too fine for the limit, through 1, 2, 5 times each power of
  // ten, to the first step whose ticks cover the data in few enough intervals.
  double power = maths::pow(10.0, std::floor(maths::log10((hi - lo) / max_intervals)));
  for (;; power *= 10) {
    for (double multiple : {1.0, 2.0, 5.0}) {
      Ticks t;
      t.step = multiple * power;
      // A value within a billionth of a step of a tick counts as on it.
      t.first = static_cast<long long>(std::floor(lo / t.step + 1e-9));
      t.last = static_cast<long long>(std::ceil(hi / t.step - 1e-9));
      if (t.last == t.first) ++t.last;
      if (t.last - t.first <= max_intervals) return t;
    }
  }
}

namespace {

// The value in exponent form with its digits down to the step's place, so
// that neighbouring ticks differ; trailing zeros of the digits go, as in the
// page's numbers.
std::string exponent_label(double value, int step_place) {
  const int value_place = static_cast<int>(std::floor(maths::log10(std::fabs(value))));
  const int digits = std::clamp(value_place - step_place + 1, 1, 15);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*E", digits - 1, value);
  std::string text = buffer;
  const std::size_t e = text.find('E');
  std::size_t end = e;
  while (end > 0 && text[end - 1] == '0') --end;
  if (end > 0 && text[end - 1] == '.') --end;
  return text.substr(0, end) + text.substr(e);
}

// The value with the decimals of the step's place; negative zero as 0.
std::string fixed_label(double value, int step_place) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, -step_place), value);
  std::string text = buffer;
  if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
  return text;
}

}  // namespace

std::string tick_label(double value, double step) {
  if (!(step > 0) || !std::isfinite(step) || !std::isfinite(value)) return "0";
  // The place of the step's first digit.
  const int step_place = static_cast<int>(std::floor(maths::log10(step) + 1e-9));
  if (step_place >= -5 && step_place < 6) return fixed_label(value, step_place);
  // Very large and very small steps: the shorter of the two forms, the fixed
  // one only where it fits (at most 17 decimals and 17 whole digits).
  if (std::fabs(value) < step / 2) return "0";
  const std::string exponent = exponent_label(value, step_place);
  if (step_place < -17 || std::fabs(value) >= 1e17) return exponent;
  const std::string fixed = fixed_label(value, step_place);
  return fixed.size() <= exponent.size() ? fixed : exponent;
}

void write_curve_chart(const ChartSetup& setup, const std::vector<ChartPoint>& points,
                       OutputSink& sink) {
  Document d(setup, sink);
  const auto [x_lo, x_hi] = extent(setup.x);
  const Ticks xt = round_ticks(x_lo, x_hi);
  double y_lo = INFINITY, y_hi = -INFINITY;
  VerdictsPresent present{};
  for (const ChartPoint& p : points) {
    present[static_cast<int>(p.verdict)] = true;
    for (float v : {p.true_nbl, p.m79_nbl, p.nose_first_nbl, p.velocity}) {
      if (!std::isfinite(v)) continue;
      y_lo = std::min(y_lo, static_cast<double>(v));
      y_hi = std::max(y_hi, static_cast<double>(v));
    }
  }
  const Ticks yt = round_ticks(y_lo, y_hi);
  const LinearScale sx{xt.lo(), xt.hi(), kLeft, kRight};
  const LinearScale sy{yt.lo(), yt.hi(), kBottom, kTop};

  // The verdict at the striking velocity, as pale bands behind the curves: one
  // band for each run of points with the same verdict, up to the highest
  // striking velocity at most.
  const double band_top = std::clamp(sy(setup.highest_velocity), kTop, kBottom);
  d.raw(std::string("<g class=\"verdicts\" fill-opacity=\"") + kBandOpacity + "\">\n");
  for (std::size_t i = 0; i < points.size();) {
    std::size_t j = i;
    while (j + 1 < points.size() && points[j + 1].verdict == points[i].verdict) ++j;
    d.rect(sx(cell(setup.x, i).first), band_top, sx(cell(setup.x, j).second), kBottom,
           "class=\"" + std::string(style_of(points[i].verdict)->css) + "\"");
    i = j + 1;
  }
  d.raw("</g>\n");
  beyond_highest_velocity(d, sy, setup.highest_velocity, setup.velocity_unit);
  x_axis(d, xt, sx, setup.x.title, true);
  y_axis(d, yt, sy, "Navy ballistic limit, striking velocity (" + setup.velocity_unit + ")", true);
  const auto draw = [&](const char* css, float ChartPoint::*value) {
    series(
        d, "class=\"series " + std::string(css) + "\" data-series=\"" + css + "\"", setup.x,
        points.size(), [&](std::size_t i) { return points[i].*value; }, sx, sy);
  };
  draw("vs", &ChartPoint::velocity);
  draw("m79", &ChartPoint::m79_nbl);
  draw("true", &ChartPoint::true_nbl);
  draw("nf", &ChartPoint::nose_first_nbl);
  frame(d);

  double y = kTop + 6;
  d.text(kLegendX, y, 13, "Curves", "start", "font-weight=\"bold\"");
  y += 22;
  const struct {
    const char* css;
    const char* label;
  } keys[] = {{"true", "True NBL (all effects)"},
              {"nf", "Nose-first NBL"},
              {"m79", "M79 NBL (bare nose)"},
              {"vs", "Striking velocity"}};
  for (const auto& k : keys) {
    d.line(kLegendX, y - 4, kLegendX + 30, y - 4, "class=\"series " + std::string(k.css) + "\"");
    d.text(kLegendX + 38, y, 12.5, k.label, "start");
    y += 22;
  }
  verdict_legend(d, y + 16, present, "Verdict at VS (bands)",
                 std::to_string(points.size()) + (points.size() == 1 ? " point" : " points"),
                 kBandOpacity);
  d.finish();
}

struct MapChart::Drawing {
  // The plot area is the extent of the cells: ticks stand only within it.
  Drawing(const ChartSetup& setup, OutputSink& sink)
      : ax(setup.x),
        ay(*setup.y),
        xt(round_ticks(extent(ax).first, extent(ax).second)),
        yt(round_ticks(extent(ay).first, extent(ay).second)),
        sx{extent(ax).first, extent(ax).second, kLeft, kRight},
        sy{extent(ay).first, extent(ay).second, kBottom, kTop},
        d(setup, sink),
        cells(ay.count, [this](const CellBlock& b) { draw(b); }),
        boundaries(ay.count) {
    // A guarded point has no cell: the grey beneath shows through.
    d.rect(kLeft, kBottom, kRight, kTop, "class=\"guarded\"");
    d.raw("<g class=\"cells\" shape-rendering=\"crispEdges\">\n");
  }

  // One rectangle from the lower edge of its first cells to the upper edge
  // of its last, on both axes.
  void draw(const CellBlock& b) {
    if (b.verdict == Verdict::Guarded) return;
    const VerdictStyle* s = style_of(b.verdict);
    class_attribute.assign("class=\"").append(s->css).append("\"");
    d.rect(sx(cell(ax, b.x0).first), sy(cell(ay, b.y0).first), sx(cell(ax, b.x1).second),
           sy(cell(ay, b.y1).second), class_attribute);
  }

  // The boundary lines over the cells, one path of each kind.
  void draw_boundaries() {
    std::string path[2];
    for (const BoundaryEdge& e : boundaries.finish()) {
      std::string& p = path[e.kind == Boundary::TrueNbl ? 0 : 1];
      if (e.vertical) {
        const double x = sx(cell(ax, e.at).first);
        p += "M" + px(x) + "," + px(sy(cell(ay, e.from).first)) + "V" +
             px(sy(cell(ay, e.to).second));
      } else {
        const double y = sy(cell(ay, e.at).first);
        p += "M" + px(sx(cell(ax, e.from).first)) + "," + px(y) + "H" +
             px(sx(cell(ax, e.to).second));
      }
    }
    d.raw("<g class=\"boundaries\">\n");
    const char* css[] = {"true", "nf"};
    for (int k = 0; k < 2; ++k) {
      if (path[k].empty()) continue;
      d.raw(std::string("<path class=\"series ") + css[k] + "\" data-boundary=\"" + css[k] +
            "\" d=\"" + path[k] + "\"/>\n");
      has_boundary[k] = true;
    }
    d.raw("</g>\n");
  }

  ChartAxis ax, ay;
  Ticks xt, yt;
  LinearScale sx, sy;
  Document d;
  CellMerger cells;
  BoundaryTracer boundaries;
  VerdictsPresent present{};
  bool has_boundary[2] = {false, false};
  std::string class_attribute;
};

MapChart::MapChart(const ChartSetup& setup, OutputSink& sink)
    : drawing_(std::make_unique<Drawing>(setup, sink)) {}

MapChart::~MapChart() = default;

void MapChart::add(Verdict verdict) {
  drawing_->present[static_cast<int>(verdict)] = true;
  drawing_->cells.add(verdict);
  drawing_->boundaries.add(verdict);
}

namespace {

// The ticks of an axis within [lo, hi], the plot's extent.
Ticks within(Ticks t, double lo, double hi) {
  const double slack = t.step * 1e-9;
  while (t.first < t.last && static_cast<double>(t.first) * t.step < lo - slack) ++t.first;
  while (t.last > t.first && static_cast<double>(t.last) * t.step > hi + slack) --t.last;
  return t;
}

}  // namespace

void MapChart::finish() {
  Drawing& m = *drawing_;
  m.cells.finish();
  m.d.raw("</g>\n");
  m.draw_boundaries();
  x_axis(m.d, within(m.xt, extent(m.ax).first, extent(m.ax).second), m.sx, m.ax.title, false);
  y_axis(m.d, within(m.yt, extent(m.ay).first, extent(m.ay).second), m.sy, m.ay.title, false);
  frame(m.d);
  double y = kTop + 6;
  y += verdict_legend(m.d, y, m.present, "Verdict",
                      std::to_string(m.ax.count) + " x " + std::to_string(m.ay.count) + " points");
  if (m.has_boundary[0] || m.has_boundary[1]) {
    y += 30;
    m.d.text(kLegendX, y, 13, "Boundaries", "start", "font-weight=\"bold\"");
    y += 22;
    const struct {
      const char* css;
      const char* label;
      const char* detail;
    } keys[] = {{"true", "True NBL", "stopped | penetrated"},
                {"nf", "Nose-first NBL", "nose-first | other"}};
    for (int k = 0; k < 2; ++k) {
      if (!m.has_boundary[k]) continue;
      m.d.line(kLegendX, y - 4, kLegendX + 30, y - 4,
               "class=\"series " + std::string(keys[k].css) + "\"");
      m.d.text(kLegendX + 38, y, 12.5, keys[k].label, "start");
      m.d.text(kLegendX + 38, y + 15, 11, keys[k].detail, "start", "fill=\"#555\"");
      y += 36;
    }
  }
  m.d.finish();
}

}  // namespace nbl::sweep
