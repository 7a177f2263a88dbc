// Bands and legends, each entry at its fixed size and spacing.
#include "charts/legend.h"

#include "charts/text_width.h"

namespace nbl::charts {

namespace {

// Writes verdict-shaded rectangles into a group of their own, and builds the legend downwards by
// moving one cursor, y_, at which the next line of text stands. Entries advance the cursor by the
// same amounts with or without a document, so a first pass on a null document measures, through
// height(), the room that the drawing pass will take.
constexpr const char* kBold = "font-weight=\"bold\"";
constexpr const char* kGrey = "fill=\"#555\"";

}  // namespace

Bands::Bands(Document& d, const char* group) : d_(d) {
  // The group stays open until end(), so whatever is written to the document in between lands
  // inside it and takes its opacity.
  d_.raw(std::string("<g class=\"") + group + "\" fill-opacity=\"" + kBandOpacity + "\">\n");
}

void Bands::band(double x0, double y0, double x1, double y1, Verdict shade) {
  d_.rect(x0, y0, x1, y1, "class=\"" + std::string(style_of(shade)->css) + "\"");
}

void Bands::end() { d_.raw("</g>\n"); }

std::string series_class(const std::string& css) { return "class=\"series " + css + "\""; }

void Legend::text(double x, double size, const std::string& body, const char* extra) {
  if (d_) d_->text(x, y_, size, body, "start", extra);
}

void Legend::heading(const std::string& label) {
  text(kLegendX, 13, label, kBold);
  y_ += 22;
}

void Legend::name(const std::string& label) {
  const std::vector<std::string> lines = break_to_width(label, 12.5, true, kLegendWidth);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text(kLegendX, 12.5, lines[i], kBold);
    // Lines of one name stand 16 apart and the last leaves 20 before the keys: a name of three
    // lines takes 16 + 16 + 20 = 52.
    y_ += i + 1 < lines.size() ? 16 : 20;
  }
}

void Legend::key(const std::string& line_attributes, const std::string& label,
                 const std::string& detail, double after) {
  if (d_) d_->line(kLegendX, y_ - 4, kLegendX + 30, y_ - 4, line_attributes);
  text(kLegendX + 38, 12.5, label);
  if (!detail.empty()) {
    y_ += 15;
    text(kLegendX + 38, 11, detail, kGrey);
  }
  // With a detail and the default `after` of 7 the entry takes 15 + 15 + 7 = 37, without one 22.
  y_ += 15 + after;
}

void Legend::wrapped_key(const std::string& line_attributes, const std::string& label,
                         std::size_t width) {
  if (d_) d_->line(kLegendX, y_ - 4, kLegendX + 30, y_ - 4, line_attributes);
  // The label starts 38 right of the column's edge, so it has 38 less to run in: 214 - 38 = 176.
  for (const std::string& line : break_to_width(label, 12, false, kLegendWidth - 38, width)) {
    text(kLegendX + 38, 12, line);
    y_ += 15;
  }
  y_ += 7;
}

void Legend::swatch(const std::string& fill_attributes, const std::string& label,
                    const std::string& detail) {
  if (d_) d_->rect(kLegendX, y_ - 11, kLegendX + 18, y_ + 3, fill_attributes);
  text(kLegendX + 26, 12.5, label);
  y_ += 15;
  text(kLegendX + 26, 11, detail, kGrey);
  y_ += 21;
}

void Legend::verdicts(const VerdictsPresent& present, const char* opacity) {
  const std::string fill_opacity =
      *opacity ? std::string(" fill-opacity=\"") + opacity + "\"" : std::string();
  for (const VerdictStyle& s : kVerdicts) {
    // Flags are looked up by the verdict's enum value, but entries follow the order of kVerdicts,
    // whatever order the points came in.
    if (!present[static_cast<int>(s.verdict)]) continue;
    swatch("class=\"" + std::string(s.css) + "\"" + fill_opacity, verdict_word(s.verdict),
           verdict_meaning(s.verdict));
  }
}

void Legend::note(const std::string& body, std::size_t width) {
  for (const std::string& line : break_to_width(body, 11, false, kLegendWidth, width)) {
    text(kLegendX, 11, line, kGrey);
    y_ += 14;
  }
}

void Legend::count(const std::string& body) {
  // The cursor stays on the count's own line, so a caller adding more below must skip first, as
  // the map does before its boundaries.
  y_ += 8;
  text(kLegendX, 11, body, kGrey);
}

}  // namespace nbl::charts
