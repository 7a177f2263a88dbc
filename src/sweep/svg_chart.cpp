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
#include "sweep/map_cells.h"

namespace nbl::sweep {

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
  double power = std::pow(10.0, std::floor(std::log10((hi - lo) / max_intervals)));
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
  const int value_place = static_cast<int>(std::floor(std::log10(std::fabs(value))));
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
  const int step_place = static_cast<int>(std::floor(std::log10(step) + 1e-9));
  if (step_place >= -5 && step_place < 6) return fixed_label(value, step_place);
  // Very large and very small steps: the shorter of the two forms, the fixed
  // one only where it fits (at most 17 decimals and 17 whole digits).
  if (std::fabs(value) < step / 2) return "0";
  const std::string exponent = exponent_label(value, step_place);
  if (step_place < -17 || std::fabs(value) >= 1e17) return exponent;
  const std::string fixed = fixed_label(value, step_place);
  return fixed.size() <= exponent.size() ? fixed : exponent;
}

namespace {

constexpr double kWidth = 1000;
constexpr double kHeight = 700;
// The plot area; the legend stands to its right.
constexpr double kLeft = 90, kTop = 104, kRight = 752, kBottom = 598;
constexpr double kLegendX = 774;

struct VerdictStyle {
  Verdict verdict;
  const char* css;  // class name
  const char* colour;
  const char* label;   // the verdict's word in the table
  const char* detail;  // what it means
};

// Cool colours where the plate stops the shot, warm where it is penetrated.
constexpr VerdictStyle kVerdicts[] = {
    {Verdict::Impossible, "impossible", "#3d5a80", "impossible", "true NBL above 3500 ft/sec"},
    {Verdict::None, "none", "#98c1d9", "none", "VS below the true NBL"},
    {Verdict::BaseFirst, "base", "#f4a259", "base-first", "true NBL <= VS < nose-first NBL"},
    {Verdict::NoseFirst, "nose", "#c8403a", "nose-first", "VS at or above nose-first NBL"},
    {Verdict::Guarded, "guarded", "#d9d9d9", "guarded", "not computed: no verdict"},
};

const VerdictStyle* style_of(Verdict v) {
  for (const VerdictStyle& s : kVerdicts) {
    if (s.verdict == v) return &s;
  }
  return &kVerdicts[std::size(kVerdicts) - 1];
}

// A coordinate with one decimal, as "%.1f" writes it (the same exact rounding,
// ties to even), without the C library's formatter. Room for any double.
std::string px(double v) {
  char buffer[std::numeric_limits<double>::max_exponent10 + 8];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 1);
  return std::string(buffer, written.ptr);
}

std::string escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Lines of at most `width` characters, broken after "; " or ", ".
std::vector<std::string> wrap(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::string rest = text;
  while (rest.size() > width) {
    std::size_t cut = rest.rfind("; ", width);
    if (cut == std::string::npos || cut == 0) cut = rest.rfind(", ", width);
    if (cut == std::string::npos || cut == 0) break;
    lines.push_back(rest.substr(0, cut + 1));
    rest = rest.substr(cut + 2);
  }
  lines.push_back(rest);
  return lines;
}

// The extent of a varied input's cells: the grid itself, or one step around a
// single value. That step is held to a width a chart can show: at most the
// value itself (or 1) either side, at least a ten-thousandth of that.
std::pair<double, double> extent(const ChartAxis& a) {
  if (a.count > 1) return {a.from, a.last()};
  const double scale = std::max(std::fabs(a.from), 1.0);
  const double half = std::clamp(a.step / 2, scale * 1e-4, scale);
  return {a.from - half, a.from + half};
}

// The edges of cell i along an axis: halfway to its neighbours, within the extent.
std::pair<double, double> cell(const ChartAxis& a, std::size_t i) {
  const double centre = a.from + static_cast<double>(i) * a.step;
  const auto [lo, hi] = extent(a);
  return {std::max(lo, centre - a.step / 2), std::min(hi, centre + a.step / 2)};
}

class Document {
 public:
  Document(const ChartSetup& setup, OutputSink& sink) : out_(sink) {
    out_.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out_.append("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px(kWidth) + "\" height=\"" +
                px(kHeight) + "\" viewBox=\"0 0 " + px(kWidth) + " " + px(kHeight) +
                "\" font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\">\n");
    out_.append("<title>" + escape(setup.title) + "</title>\n");
    out_.append("<style>\n");
    out_.append(".series{fill:none;stroke-linejoin:round}\n");
    out_.append(".true{stroke:#111;stroke-width:2.4}\n");
    out_.append(".m79{stroke:#555;stroke-width:1.5;stroke-dasharray:7 4}\n");
    out_.append(".nf{stroke:#6a3d9a;stroke-width:2;stroke-dasharray:2 3}\n");
    out_.append(".vs{stroke:#1f78b4;stroke-width:1.8}\n");
    for (const VerdictStyle& s : kVerdicts)
      out_.append("." + std::string(s.css) + "{fill:" + s.colour + "}\n");
    out_.append(".grid{stroke:#000;stroke-opacity:0.12;stroke-width:1}\n");
    out_.append("text{fill:#222}\n");
    out_.append("</style>\n");
    out_.append("<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n");
    text(kLeft - 60, 34, 19, setup.title, "start", "font-weight=\"bold\"");
    double y = 56;
    for (const std::string& line : wrap("Fixed: " + setup.fixed_inputs, 128)) {
      text(kLeft - 60, y, 12.5, line, "start", "fill=\"#444\"");
      y += 17;
    }
  }

  void raw(std::string_view s) { out_.append(s); }

  // The body is plain text; it is escaped here.
  void text(double x, double y, double size, const std::string& body, const char* anchor,
            const std::string& extra = "") {
    out_.append("<text x=\"" + px(x) + "\" y=\"" + px(y) + "\" font-size=\"" + px(size) +
                "\" text-anchor=\"" + anchor + "\"" + (extra.empty() ? "" : " " + extra) + ">" +
                escape(body) + "</text>\n");
  }

  // Edges rounded first and sizes taken from them, so neighbouring cells
  // meet without a seam.
  void rect(double x0, double y0, double x1, double y1, std::string_view attributes) {
    const auto tenth = [](double v) { return std::round(v * 10) / 10; };
    x0 = tenth(x0), x1 = tenth(x1), y0 = tenth(y0), y1 = tenth(y1);
    out_.append("<rect x=\"");
    out_.append(px(std::min(x0, x1)));
    out_.append("\" y=\"");
    out_.append(px(std::min(y0, y1)));
    out_.append("\" width=\"");
    out_.append(px(std::fabs(x1 - x0)));
    out_.append("\" height=\"");
    out_.append(px(std::fabs(y1 - y0)));
    out_.append("\" ");
    out_.append(attributes);
    out_.append("/>\n");
  }

  void line(double x0, double y0, double x1, double y1, const std::string& attributes) {
    out_.append("<line x1=\"" + px(x0) + "\" y1=\"" + px(y0) + "\" x2=\"" + px(x1) + "\" y2=\"" +
                px(y1) + "\" " + attributes + "/>\n");
  }

  void finish() {
    out_.append("</svg>\n");
    out_.flush();
  }

 private:
  BlockBuffer out_;
};

void x_axis(Document& d, const Ticks& ticks, const LinearScale& sx, const std::string& title,
            bool grid) {
  for (double v : ticks.values()) {
    const double x = sx(v);
    if (grid) d.line(x, kTop, x, kBottom, "class=\"grid\"");
    d.line(x, kBottom, x, kBottom + 6, "stroke=\"#222\"");
    d.text(x, kBottom + 22, 13, tick_label(v, ticks.step), "middle", "class=\"xtick\"");
  }
  d.text((kLeft + kRight) / 2, kBottom + 50, 14, title, "middle");
}

void y_axis(Document& d, const Ticks& ticks, const LinearScale& sy, const std::string& title,
            bool grid) {
  for (double v : ticks.values()) {
    const double y = sy(v);
    if (grid) d.line(kLeft, y, kRight, y, "class=\"grid\"");
    d.line(kLeft - 6, y, kLeft, y, "stroke=\"#222\"");
    d.text(kLeft - 10, y + 4.5, 13, tick_label(v, ticks.step), "end", "class=\"ytick\"");
  }
  const double mid = (kTop + kBottom) / 2;
  d.text(kLeft - 62, mid, 14, title, "middle",
         "transform=\"rotate(-90 " + px(kLeft - 62) + " " + px(mid) + ")\"");
}

void frame(Document& d) { d.rect(kLeft, kTop, kRight, kBottom, "fill=\"none\" stroke=\"#222\""); }

// The verdicts that occur, one flag each.
using VerdictsPresent = std::array<bool, std::size(kVerdicts)>;

// The swatches of the verdicts that occur, then the number of points.
void verdict_legend(Document& d, double y, const VerdictsPresent& present,
                    const std::string& heading, const std::string& count) {
  d.text(kLegendX, y, 13, heading, "start", "font-weight=\"bold\"");
  y += 22;
  for (const VerdictStyle& s : kVerdicts) {
    if (!present[static_cast<int>(s.verdict)]) continue;
    d.rect(kLegendX, y - 11, kLegendX + 18, y + 3, "class=\"" + std::string(s.css) + "\"");
    d.text(kLegendX + 26, y, 12.5, s.label, "start");
    d.text(kLegendX + 26, y + 15, 11, s.detail, "start", "fill=\"#555\"");
    y += 36;
  }
  d.text(kLegendX, y + 8, 11, count, "start", "fill=\"#555\"");
}

// One polyline for each run of points with a value: no value is a gap. A
// run of one point, which a line cannot show, also gets a ring. Written
// pair by pair, so a long curve is never held as one text. Each point stands
// at its place on the grid, as the band behind it does: the value the run was
// given is that place in single precision, which a step finer than that
// precision can put far beyond the grid's ends.
void series(Document& d, const char* css, const ChartAxis& ax,
            const std::vector<ChartPoint>& points, float ChartPoint::*value, const LinearScale& sx,
            const LinearScale& sy) {
  d.raw("<g class=\"series " + std::string(css) + "\" data-series=\"" + css + "\">\n");
  std::string first_x, first_y;
  std::size_t in_run = 0;
  auto close = [&]() {
    if (in_run > 0) d.raw("\"/>\n");
    if (in_run == 1) d.raw("<circle cx=\"" + first_x + "\" cy=\"" + first_y + "\" r=\"3\"/>\n");
    in_run = 0;
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float v = points[i].*value;
    if (!std::isfinite(v)) {
      close();
      continue;
    }
    const std::string x = px(sx(ax.from + static_cast<double>(i) * ax.step)), y = px(sy(v));
    if (in_run++ == 0) {
      d.raw("<polyline points=\"");
      first_x = x;
      first_y = y;
    } else {
      d.raw(" ");
    }
    d.raw(x);
    d.raw(",");
    d.raw(y);
  }
  close();
  d.raw("</g>\n");
}

}  // namespace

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
  // band for each run of points with the same verdict.
  d.raw("<g class=\"verdicts\" fill-opacity=\"0.22\">\n");
  for (std::size_t i = 0; i < points.size();) {
    std::size_t j = i;
    while (j + 1 < points.size() && points[j + 1].verdict == points[i].verdict) ++j;
    d.rect(sx(cell(setup.x, i).first), kTop, sx(cell(setup.x, j).second), kBottom,
           "class=\"" + std::string(style_of(points[i].verdict)->css) + "\"");
    i = j + 1;
  }
  d.raw("</g>\n");
  x_axis(d, xt, sx, setup.x.title, true);
  y_axis(d, yt, sy, "Navy ballistic limit, striking velocity (" + setup.velocity_unit + ")", true);
  series(d, "vs", setup.x, points, &ChartPoint::velocity, sx, sy);
  series(d, "m79", setup.x, points, &ChartPoint::m79_nbl, sx, sy);
  series(d, "true", setup.x, points, &ChartPoint::true_nbl, sx, sy);
  series(d, "nf", setup.x, points, &ChartPoint::nose_first_nbl, sx, sy);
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
                 std::to_string(points.size()) + (points.size() == 1 ? " point" : " points"));
  d.finish();
}

struct MapChart::Drawing {
  Drawing(const ChartSetup& setup, OutputSink& sink)
      : ax(setup.x),
        ay(*setup.y),
        xt(round_ticks(extent(ax).first, extent(ax).second)),
        yt(round_ticks(extent(ay).first, extent(ay).second)),
        sx{xt.lo(), xt.hi(), kLeft, kRight},
        sy{yt.lo(), yt.hi(), kBottom, kTop},
        d(setup, sink),
        cells(ay.count, [this](const CellBlock& b) { draw(b); }) {
    const auto [x_lo, x_hi] = extent(ax);
    const auto [y_lo, y_hi] = extent(ay);
    // A guarded point has no cell: the grey beneath shows through.
    d.rect(sx(x_lo), sy(y_lo), sx(x_hi), sy(y_hi), "class=\"guarded\"");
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

  ChartAxis ax, ay;
  Ticks xt, yt;
  LinearScale sx, sy;
  Document d;
  CellMerger cells;
  VerdictsPresent present{};
  std::string class_attribute;
};

MapChart::MapChart(const ChartSetup& setup, OutputSink& sink)
    : drawing_(std::make_unique<Drawing>(setup, sink)) {}

MapChart::~MapChart() = default;

void MapChart::add(Verdict verdict) {
  drawing_->present[static_cast<int>(verdict)] = true;
  drawing_->cells.add(verdict);
}

void MapChart::finish() {
  Drawing& m = *drawing_;
  m.cells.finish();
  m.d.raw("</g>\n");
  x_axis(m.d, m.xt, m.sx, m.ax.title, false);
  y_axis(m.d, m.yt, m.sy, m.ay.title, false);
  frame(m.d);
  verdict_legend(m.d, kTop + 6, m.present, "Verdict",
                 std::to_string(m.ax.count) + " x " + std::to_string(m.ay.count) + " points");
  m.d.finish();
}

}  // namespace nbl::sweep
