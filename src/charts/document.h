// What every chart of the tools shares: the page's layout, the colours of the
// verdicts, and the SVG document with its head, axes, frame and series of
// points.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "charts/axes.h"
#include "charts/setup.h"
#include "console/block_buffer.h"
#include "console/output_sink.h"
#include "report/verdict.h"

namespace nbl::charts {

constexpr double kWidth = 1000;
// The page, and the plot area in it, under a head of a title line and at
// most three lines of fixed inputs; a longer head moves the plot down and the
// page grows by as much (Document::top). The legend stands right of the plot.
constexpr double kHeight = 700;
constexpr double kLeft = 90, kTop = 104, kRight = 752, kBottom = 598;
constexpr double kLegendX = 774;
// Where the head's lines start, and how wide they may run.
constexpr double kHeadX = kLeft - 60;
constexpr double kHeadWidth = kWidth - 2 * kHeadX;
// The legend's column, from kLegendX to the page's edge less a margin.
constexpr double kLegendWidth = kWidth - kLegendX - 12;
// The pale bands behind the curves, and their legend swatches.
constexpr const char* kBandOpacity = "0.22";

struct VerdictStyle {
  Verdict verdict;
  const char* css;  // class name
  const char* colour;
};

// Cool colours where the plate stops the shot, warm where it is penetrated.
inline constexpr VerdictStyle kVerdicts[] = {
    {Verdict::Impossible, "impossible", "#3d5a80"}, {Verdict::None, "none", "#98c1d9"},
    {Verdict::BaseFirst, "base", "#f4a259"},        {Verdict::NoseFirst, "nose", "#c8403a"},
    {Verdict::Guarded, "guarded", "#d9d9d9"},
};

const VerdictStyle* style_of(Verdict v);
// What a verdict means, for the legend beside its word.
std::string verdict_meaning(Verdict v);

// The verdicts that occur, one flag each.
using VerdictsPresent = std::array<bool, std::size(kVerdicts)>;

// A coordinate with one decimal, as "%.1f" writes it.
std::string px(double v);
std::string escape(const std::string& text);

class Document {
 public:
  // The head: the title, the styles and the fixed inputs, each broken into
  // lines that fit the page, and the plot placed under them.
  Document(const ChartHead& head, OutputSink& sink);
  // The plot area's top and bottom: kTop and kBottom under a short head.
  double top() const { return top_; }
  double bottom() const { return top_ + (kBottom - kTop); }
  double height() const { return height_; }
  void raw(std::string_view s) { out_.append(s); }
  // The body is plain text; it is escaped here.
  void text(double x, double y, double size, const std::string& body, const char* anchor,
            const std::string& extra = "");
  // Edges rounded first and sizes taken from them, so neighbouring cells meet without a seam.
  void rect(double x0, double y0, double x1, double y1, std::string_view attributes);
  void line(double x0, double y0, double x1, double y1, const std::string& attributes);
  void finish();

 private:
  BlockBuffer out_;
  double top_ = kTop;
  double height_ = kHeight;
};

void x_axis(Document& d, const Ticks& ticks, const LinearScale& sx, const std::string& title,
            bool grid);
void y_axis(Document& d, const Ticks& ticks, const LinearScale& sy, const std::string& title,
            bool grid);
void frame(Document& d);

// A curve of points: one polyline for each run of points with a value, no value being a gap;
// a run of one point, which a line cannot show, also gets a ring. Written pair by pair.
class Series {
 public:
  // `attributes` go on the group: its class and data-series name at least.
  Series(Document& d, const std::string& attributes);
  void point(double x, double y);
  void gap();
  void end();

 private:
  Document& d_;
  std::string first_x_, first_y_;
  std::size_t in_run_ = 0;
};

// The series of value(i) for every point, NaN being a gap. Each point stands at its place on
// the grid, as the band behind it does: the value the run was given is that place in single
// precision, which a step finer than that precision can put far beyond the grid's ends.
template <typename Value>
void series(Document& d, const std::string& attributes, const ChartAxis& ax, std::size_t count,
            Value value, const LinearScale& sx, const LinearScale& sy) {
  Series s(d, attributes);
  for (std::size_t i = 0; i < count; ++i) {
    const float v = value(i);
    if (v != v || v - v != 0) {  // NaN or infinite
      s.gap();
    } else {
      s.point(sx(ax.from + static_cast<double>(i) * ax.step), sy(v));
    }
  }
  s.end();
}

// A curve chart's velocity axis (y) that reaches above the highest striking velocity: that
// part of the plot hatched and named, nothing there being reachable.
void beyond_highest_velocity(Document& d, const LinearScale& sy, double highest,
                             const std::string& unit);

}  // namespace nbl::charts
