// Drawing the answers of a solved sweep: the solved quantity up, the varied input across, the
// points whose solve a guarded page stopped as grey bands.
#include "sweep/solved_chart.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "sweep/chart_document.h"
#include "tables/word_wrap.h"

namespace nbl::sweep {

namespace {

using namespace chart;

// The first curve black as the true NBL is drawn, the others in colours apart.
constexpr const char* kCurveColours[] = {"#111111", "#c8403a", "#1f78b4", "#33a02c",
                                         "#6a3d9a", "#ff7f00", "#a6761d", "#e7298a"};

// Colours repeat after the eighth curve: curve 8, the ninth, is black again like curve 0.
const char* colour_of(std::size_t curve) { return kCurveColours[curve % std::size(kCurveColours)]; }

// One guarded curve is enough to mark place i, as all curves share the bands. The size test lets a
// curve hold fewer points than the axis has places.
bool guarded_anywhere(const std::vector<SolvedCurve>& curves, std::size_t i) {
  for (const SolvedCurve& c : curves) {
    if (i < c.points.size() && c.points[i].guarded) return true;
  }
  return false;
}

// TPENMAX where it differs from TPEN.
float max_apart(const SolvedChartPoint& p) {
  // NaN keeps an equal TPENMAX out of the drawing and the legend. Where TPEN itself is NaN the
  // comparison is false, so a finite TPENMAX is still returned and drawn.
  return p.max == p.pen ? std::numeric_limits<float>::quiet_NaN() : p.max;
}

}  // namespace

// Goes over the curves twice: first for the highest value and whether any TPENMAX stands apart,
// which fix the scale and the legend, then to draw. Later SVG elements paint over earlier ones, so
// the bands come first, then axes, curves and frame.
void write_solved_chart(const SolvedChartSetup& setup, const std::vector<SolvedCurve>& curves,
                        OutputSink& sink) {
  Document d(setup.chart, sink);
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
        // A missing answer is NaN and must not reach the scale.
        if (std::isfinite(v)) y_hi = std::max(y_hi, static_cast<double>(v));
      }
      any_max_apart = any_max_apart || std::isfinite(max_apart(p));
    }
  }
  // A highest answer of 3.4 gives a step of 0.5 and an axis up to 3.5, as 0.2 would need 17
  // intervals. With no finite answer y_hi is still 0, and round_ticks widens that to -1 to 1, so
  // the scale below never divides by zero.
  const Ticks yt = round_ticks(0, y_hi);
  const LinearScale sx{xt.lo(), xt.hi(), kLeft, kRight};
  const LinearScale sy{yt.lo(), yt.hi(), kBottom, kTop};

  // Points without an answer because a candidate's page stopped before its verdict.
  bool any_guarded = false;
  d.raw(std::string("<g class=\"verdicts\" fill-opacity=\"") + kBandOpacity + "\">\n");
  for (std::size_t i = 0; i < points;) {
    if (!guarded_anywhere(curves, i)) {
      ++i;
      continue;
    }
    // Neighbouring guarded places become one rectangle: with 1, 2 and 4 guarded, i = 1 runs to j =
    // 2 for one band, and 4 gets its own. A band reaches from the lower edge of its first cell to
    // the upper edge of its last, so a lone point still has width.
    std::size_t j = i;
    while (j + 1 < points && guarded_anywhere(curves, j + 1)) ++j;
    d.rect(sx(cell(ax, i).first), kTop, sx(cell(ax, j).second), kBottom, "class=\"guarded\"");
    any_guarded = true;
    i = j + 1;
  }
  d.raw("</g>\n");
  x_axis(d, xt, sx, ax.title, true);
  y_axis(d, yt, sy, setup.solved_axis, true);
  for (std::size_t k = 0; k < curves.size(); ++k) {
    const SolvedCurve& c = curves[k];
    const std::string stroke = std::string(" stroke=\"") + colour_of(k) + "\"";
    // The name goes into an attribute of the raw markup, hence the escaping; a sweep of one case
    // has no name and gets no attribute.
    const std::string named = c.name.empty() ? "" : " data-case=\"" + escape(c.name) + "\"";
    // TPENMAX goes down before TPEN, so that TPEN lies on top where the two cross.
    series(
        d, "class=\"series penmax\" data-series=\"penmax\"" + named + stroke, ax, c.points.size(),
        [&](std::size_t i) { return max_apart(c.points[i]); }, sx, sy);
    series(
        d, "class=\"series pen\" data-series=\"pen\"" + named + stroke, ax, c.points.size(),
        [&](std::size_t i) { return c.points[i].pen; }, sx, sy);
  }
  frame(d);

  double y = kTop + 6;
  d.text(kLegendX, y, 13, "Curves", "start", "font-weight=\"bold\"");
  y += 22;
  // Draws one legend entry at y and moves y, captured by reference, below it. A label broken into
  // two lines advances y by 2 * 15 + 7 = 37.
  const auto key = [&](const char* css, const char* colour, const std::string& label) {
    d.line(kLegendX, y - 4, kLegendX + 30, y - 4,
           "class=\"series " + std::string(css) + "\" stroke=\"" + colour + "\"");
    double line_y = y;
    for (const std::string& line : tables::break_lines(label, 27)) {
      d.text(kLegendX + 38, line_y, 12, line, "start");
      line_y += 15;
    }
    y = line_y + 7;
  };
  for (std::size_t k = 0; k < curves.size(); ++k) {
    if (!curves[k].name.empty()) {
      d.text(kLegendX, y, 12.5, curves[k].name, "start", "font-weight=\"bold\"");
      y += 20;
    }
    key("pen", colour_of(k), setup.pen_label);
    // The flag covers the whole chart, so once one curve's TPENMAX stands apart, every curve gets
    // this key.
    if (any_max_apart) key("penmax", colour_of(k), setup.max_label);
  }
  y += 8;
  for (const std::string& line : tables::break_lines(setup.gap_label, 34)) {
    d.text(kLegendX, y, 11, line, "start", "fill=\"#555\"");
    y += 14;
  }
  if (any_guarded) {
    y += 14;
    d.rect(kLegendX, y - 11, kLegendX + 18, y + 3,
           std::string("class=\"guarded\" fill-opacity=\"") + kBandOpacity + "\"");
    d.text(kLegendX + 26, y, 12.5, "guarded", "start");
    d.text(kLegendX + 26, y + 15, 11, "a page stopped the solve", "start", "fill=\"#555\"");
    y += 36;
  }
  // Counts places on the axis, not answers: three cases over 50 values read "50 points".
  d.text(kLegendX, y + 8, 11, std::to_string(points) + (points == 1 ? " point" : " points"),
         "start", "fill=\"#555\"");
  d.finish();
}

}  // namespace nbl::sweep
