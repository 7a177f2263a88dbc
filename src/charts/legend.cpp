// Bands and legends, each entry at its fixed size and spacing.
#include "charts/legend.h"

#include "tables/word_wrap.h"

namespace nbl::charts {

namespace {

constexpr const char* kBold = "font-weight=\"bold\"";
constexpr const char* kGrey = "fill=\"#555\"";

}  // namespace

Bands::Bands(Document& d, const char* group) : d_(d) {
  d_.raw(std::string("<g class=\"") + group + "\" fill-opacity=\"" + kBandOpacity + "\">\n");
}

void Bands::band(double x0, double y0, double x1, double y1, Verdict shade) {
  d_.rect(x0, y0, x1, y1, "class=\"" + std::string(style_of(shade)->css) + "\"");
}

void Bands::end() { d_.raw("</g>\n"); }

std::string series_class(const std::string& css) { return "class=\"series " + css + "\""; }

void Legend::heading(const std::string& text) {
  d_.text(kLegendX, y_, 13, text, "start", kBold);
  y_ += 22;
}

void Legend::name(const std::string& text) {
  d_.text(kLegendX, y_, 12.5, text, "start", kBold);
  y_ += 20;
}

void Legend::key(const std::string& line_attributes, const std::string& label,
                 const std::string& detail, double after) {
  d_.line(kLegendX, y_ - 4, kLegendX + 30, y_ - 4, line_attributes);
  d_.text(kLegendX + 38, y_, 12.5, label, "start");
  if (!detail.empty()) {
    y_ += 15;
    d_.text(kLegendX + 38, y_, 11, detail, "start", kGrey);
  }
  y_ += 15 + after;
}

void Legend::wrapped_key(const std::string& line_attributes, const std::string& label,
                         std::size_t width) {
  d_.line(kLegendX, y_ - 4, kLegendX + 30, y_ - 4, line_attributes);
  for (const std::string& line : tables::break_lines(label, width)) {
    d_.text(kLegendX + 38, y_, 12, line, "start");
    y_ += 15;
  }
  y_ += 7;
}

void Legend::swatch(const std::string& fill_attributes, const std::string& label,
                    const std::string& detail) {
  d_.rect(kLegendX, y_ - 11, kLegendX + 18, y_ + 3, fill_attributes);
  d_.text(kLegendX + 26, y_, 12.5, label, "start");
  d_.text(kLegendX + 26, y_ + 15, 11, detail, "start", kGrey);
  y_ += 36;
}

void Legend::verdicts(const VerdictsPresent& present, const char* opacity) {
  const std::string fill_opacity =
      *opacity ? std::string(" fill-opacity=\"") + opacity + "\"" : std::string();
  for (const VerdictStyle& s : kVerdicts) {
    if (!present[static_cast<int>(s.verdict)]) continue;
    swatch("class=\"" + std::string(s.css) + "\"" + fill_opacity, verdict_word(s.verdict),
           verdict_meaning(s.verdict));
  }
}

void Legend::note(const std::string& text, std::size_t width) {
  for (const std::string& line : tables::break_lines(text, width)) {
    d_.text(kLegendX, y_, 11, line, "start", kGrey);
    y_ += 14;
  }
}

void Legend::count(const std::string& text) {
  y_ += 8;
  d_.text(kLegendX, y_, 11, text, "start", kGrey);
}

}  // namespace nbl::charts
