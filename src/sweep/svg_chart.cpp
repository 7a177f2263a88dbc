// SVG charts of a sweep: NBL curves against one varied input with the verdict
// at the striking velocity as pale bands behind them, or a penetration map of
// two varied inputs with one cell per point coloured by verdict.
#include "sweep/svg_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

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
  max_intervals = std::max(max_intervals, 1);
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

std::string tick_label(double value, double step) {
  char buffer[48];
  if (!(step > 0) || !std::isfinite(step) || !std::isfinite(value)) return "0";
  // The place of the step's first digit, and of the value's.
  const int step_place = static_cast<int>(std::floor(std::log10(step) + 1e-9));
  if (step_place >= 6 || step_place < -5) {
    // Exponent form for very large and very small steps: the value's digits
    // down to the step's place, so that neighbouring ticks differ.
    if (std::fabs(value) < step / 2) return "0";
    const int value_place = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int digits = std::clamp(value_place - step_place + 1, 1, 15);
    std::snprintf(buffer, sizeof buffer, "%.*E", digits - 1, value);
    std::string text = buffer;
    // Trailing zeros of the digits go, as in the page's numbers.
    const std::size_t e = text.find('E');
    std::size_t end = e;
    while (end > 0 && text[end - 1] == '0') --end;
    if (end > 0 && text[end - 1] == '.') --end;
    return text.substr(0, end) + text.substr(e);
  }
  const int decimals = std::max(0, -step_place);
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
  return text;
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

std::string px(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", v);
  return buffer;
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
  explicit Document(const ChartSetup& setup) {
    out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px(kWidth) + "\" height=\"" +
            px(kHeight) + "\" viewBox=\"0 0 " + px(kWidth) + " " + px(kHeight) +
            "\" font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\">\n";
    out_ += "<title>" + escape(setup.title) + "</title>\n";
    out_ += "<style>\n";
    out_ += ".series{fill:none;stroke-linejoin:round}\n";
    out_ += ".true{stroke:#111;stroke-width:2.4}\n";
    out_ += ".m79{stroke:#555;stroke-width:1.5;stroke-dasharray:7 4}\n";
    out_ += ".nf{stroke:#6a3d9a;stroke-width:2;stroke-dasharray:2 3}\n";
    out_ += ".vs{stroke:#1f78b4;stroke-width:1.8}\n";
    for (const VerdictStyle& s : kVerdicts)
      out_ += "." + std::string(s.css) + "{fill:" + s.colour + "}\n";
    out_ += ".grid{stroke:#000;stroke-opacity:0.12;stroke-width:1}\n";
    out_ += "text{fill:#222}\n";
    out_ += "</style>\n";
    out_ += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    text(kLeft - 60, 34, 19, setup.title, "start", "font-weight=\"bold\"");
    double y = 56;
    for (const std::string& line : wrap("Fixed: " + setup.fixed_inputs, 128)) {
      text(kLeft - 60, y, 12.5, line, "start", "fill=\"#444\"");
      y += 17;
    }
  }

  void raw(const std::string& s) { out_ += s; }

  // The body is plain text; it is escaped here.
  void text(double x, double y, double size, const std::string& body, const char* anchor,
            const std::string& extra = "") {
    out_ += "<text x=\"" + px(x) + "\" y=\"" + px(y) + "\" font-size=\"" + px(size) +
            "\" text-anchor=\"" + anchor + "\"" + (extra.empty() ? "" : " " + extra) + ">" +
            escape(body) + "</text>\n";
  }

  // Edges rounded first and sizes taken from them, so neighbouring cells
  // meet without a seam.
  void rect(double x0, double y0, double x1, double y1, const std::string& attributes) {
    const auto tenth = [](double v) { return std::round(v * 10) / 10; };
    x0 = tenth(x0), x1 = tenth(x1), y0 = tenth(y0), y1 = tenth(y1);
    out_ += "<rect x=\"" + px(std::min(x0, x1)) + "\" y=\"" + px(std::min(y0, y1)) + "\" width=\"" +
            px(std::fabs(x1 - x0)) + "\" height=\"" + px(std::fabs(y1 - y0)) + "\" " + attributes +
            "/>\n";
  }

  void line(double x0, double y0, double x1, double y1, const std::string& attributes) {
    out_ += "<line x1=\"" + px(x0) + "\" y1=\"" + px(y0) + "\" x2=\"" + px(x1) + "\" y2=\"" +
            px(y1) + "\" " + attributes + "/>\n";
  }

  std::string finish() {
    out_ += "</svg>\n";
    return std::move(out_);
  }

 private:
  std::string out_;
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

// The swatches of the verdicts that occur, then the number of points.
void verdict_legend(Document& d, double y, const std::vector<ChartPoint>& points,
                    const std::string& heading, const std::string& count) {
  bool present[std::size(kVerdicts)] = {};
  for (const ChartPoint& p : points) present[static_cast<int>(p.verdict)] = true;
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
// run of one point, which a line cannot show, also gets a ring. Each point
// stands at its place on the grid, as the band behind it does: the value the
// run was given is that place in single precision, which a step finer than
// that precision can put far beyond the grid's ends.
void series(Document& d, const char* css, const std::vector<ChartPoint>& points,
            float ChartPoint::*value, const ChartAxis& ax, const LinearScale& sx,
            const LinearScale& sy) {
  d.raw("<g class=\"series " + std::string(css) + "\" data-series=\"" + css + "\">\n");
  std::string run;
  std::size_t in_run = 0;
  auto close = [&]() {
    if (in_run > 0) d.raw("<polyline points=\"" + run + "\"/>\n");
    if (in_run == 1) {
      const std::size_t comma = run.find(',');
      d.raw("<circle cx=\"" + run.substr(0, comma) + "\" cy=\"" + run.substr(comma + 1) +
            "\" r=\"3\"/>\n");
    }
    run.clear();
    in_run = 0;
  };
  for (const ChartPoint& p : points) {
    const float v = p.*value;
    if (!std::isfinite(v)) {
      close();
      continue;
    }
    if (in_run++ > 0) run += ' ';
    run += px(sx(ax.from + static_cast<double>(p.ix) * ax.step)) + "," + px(sy(v));
  }
  close();
  d.raw("</g>\n");
}

std::string curves(const ChartSetup& setup, const std::vector<ChartPoint>& points) {
  Document d(setup);
  const auto [x_lo, x_hi] = extent(setup.x);
  const Ticks xt = round_ticks(x_lo, x_hi);
  double y_lo = INFINITY, y_hi = -INFINITY;
  for (const ChartPoint& p : points) {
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
    d.rect(sx(cell(setup.x, points[i].ix).first), kTop, sx(cell(setup.x, points[j].ix).second),
           kBottom, "class=\"" + std::string(style_of(points[i].verdict)->css) + "\"");
    i = j + 1;
  }
  d.raw("</g>\n");
  x_axis(d, xt, sx, setup.x.title, true);
  y_axis(d, yt, sy, "Navy ballistic limit, striking velocity (ft/sec)", true);
  series(d, "vs", points, &ChartPoint::velocity, setup.x, sx, sy);
  series(d, "m79", points, &ChartPoint::m79_nbl, setup.x, sx, sy);
  series(d, "true", points, &ChartPoint::true_nbl, setup.x, sx, sy);
  series(d, "nf", points, &ChartPoint::nose_first_nbl, setup.x, sx, sy);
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
  verdict_legend(d, y + 16, points, "Verdict at VS (bands)",
                 std::to_string(points.size()) + (points.size() == 1 ? " point" : " points"));
  return d.finish();
}

std::string map(const ChartSetup& setup, const std::vector<ChartPoint>& points) {
  Document d(setup);
  const ChartAxis& ax = setup.x;
  const ChartAxis& ay = *setup.y;
  const auto [x_lo, x_hi] = extent(ax);
  const auto [y_lo, y_hi] = extent(ay);
  const Ticks xt = round_ticks(x_lo, x_hi);
  const Ticks yt = round_ticks(y_lo, y_hi);
  const LinearScale sx{xt.lo(), xt.hi(), kLeft, kRight};
  const LinearScale sy{yt.lo(), yt.hi(), kBottom, kTop};

  // A guarded point has no cell: the grey beneath shows through.
  d.rect(sx(x_lo), sy(y_lo), sx(x_hi), sy(y_hi), "class=\"guarded\"");
  d.raw("<g class=\"cells\" shape-rendering=\"crispEdges\">\n");
  for (const ChartPoint& p : points) {
    if (p.verdict == Verdict::Guarded) continue;
    const VerdictStyle* s = style_of(p.verdict);
    const auto [cx0, cx1] = cell(ax, p.ix);
    const auto [cy0, cy1] = cell(ay, p.iy);
    d.rect(sx(cx0), sy(cy0), sx(cx1), sy(cy1), "class=\"" + std::string(s->css) + "\"");
  }
  d.raw("</g>\n");
  x_axis(d, xt, sx, ax.title, false);
  y_axis(d, yt, sy, ay.title, false);
  frame(d);
  verdict_legend(d, kTop + 6, points, "Verdict",
                 std::to_string(ax.count) + " x " + std::to_string(ay.count) + " points");
  return d.finish();
}

}  // namespace

std::string render_svg(const ChartSetup& setup, const std::vector<ChartPoint>& points) {
  return setup.y ? map(setup, points) : curves(setup, points);
}

}  // namespace nbl::sweep
