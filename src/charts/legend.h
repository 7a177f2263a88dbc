// What the curve, map, solved and immune-zone charts draw around their plots
// alike: the pale bands behind the curves, and the legend right of the plot,
// built from the top down.
#pragma once

#include <string>

#include "charts/document.h"
#include "report/verdict.h"

namespace nbl::charts {

// Pale bands across the plot, each shaded as a verdict, in one group of their
// own under the curves.
class Bands {
 public:
  // The group's class names what the bands show: "verdicts", "stretches".
  Bands(Document& d, const char* group);
  void band(double x0, double y0, double x1, double y1, Verdict shade);
  void end();

 private:
  Document& d_;
};

// The legend's column, from `top` down; on no document, only measured.
class Legend {
 public:
  Legend(Document* d, double top) : d_(d), top_(top), y_(top) {}
  explicit Legend(Document& d) : Legend(&d, d.top() + 6) {}

  // A bold heading.
  void heading(const std::string& text);
  // A case's name over its keys, in lines that fit the column.
  void name(const std::string& text);
  // A key of a line drawn with `line_attributes`: its label and, when given,
  // a detail under it; then `after` more before the next entry.
  void key(const std::string& line_attributes, const std::string& label,
           const std::string& detail = "", double after = 7);
  // A key whose label is broken into lines of at most `width` characters
  // that fit the column.
  void wrapped_key(const std::string& line_attributes, const std::string& label, std::size_t width);
  // A swatch filled with `fill_attributes`, its label and a detail under it.
  void swatch(const std::string& fill_attributes, const std::string& label,
              const std::string& detail);
  // A swatch for each verdict that occurs, filled as the chart fills it
  // (`opacity`, or opaque when empty), named by its word in the tables.
  void verdicts(const VerdictsPresent& present, const char* opacity = "");
  // A note in small grey lines of at most `width` characters that fit the
  // column.
  void note(const std::string& text, std::size_t width);
  // The count of points (or ranges) drawn.
  void count(const std::string& text);
  void skip(double height) { y_ += height; }
  // From the top to below the last line.
  double height() const { return y_ - top_ + 4; }

 private:
  void text(double x, double size, const std::string& body, const char* extra = "");

  Document* d_;
  double top_;
  double y_;
};

// The class attribute of a line of the series `css`: `class="series css"`.
std::string series_class(const std::string& css);

}  // namespace nbl::charts
