// The page, its head and the pieces every chart draws.
#include "charts/document.h"

#include <algorithm>
#include <cmath>

#include "charts/text_width.h"
#include "console/number_text.h"
#include "console/utf8.h"
#include "model/run_limits.h"
#include "tables/word_wrap.h"

namespace nbl::charts {

const VerdictStyle* style_of(Verdict v) {
  for (const VerdictStyle& s : kVerdicts) {
    if (s.verdict == v) return &s;
  }
  return &kVerdicts[std::size(kVerdicts) - 1];
}

std::string verdict_meaning(Verdict v) {
  switch (v) {
    case Verdict::Impossible:
      return "true NBL above " + format_number(kMaxStrikingVelocity) + " ft/sec";
    case Verdict::None:
      return "VS below the true NBL";
    case Verdict::BaseFirst:
      return "true NBL <= VS < nose-first NBL";
    case Verdict::NoseFirst:
      return "VS at or above nose-first NBL";
    case Verdict::Guarded:
      break;
  }
  return "not computed: no verdict";
}

// A coordinate with one decimal, as "%.1f" writes it (the same exact rounding,
// ties to even), without the C library's formatter. Room for any double.
std::string px(double v) {
  char buffer[kOneDecimalTextMax];
  return std::string(buffer, write_one_decimal(buffer, v));
}

// The text as XML character data: the markup characters as entities, and
// anything XML 1.0 does not allow in a document (a control character other
// than tab and line ends, U+FFFE, U+FFFF, a byte that is not UTF-8) as
// U+FFFD. The tools refuse such names in their files; this keeps every chart
// well-formed whatever its text.
std::string escape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = utf8_sequence_length(text, i);
    const char32_t code = n == 0 ? 0xFFFD : utf8_code_point(text, i, n);
    const bool allowed = code == '\t' || code == '\n' || code == '\r' ||
                         (code >= 0x20 && code != 0xFFFE && code != 0xFFFF);
    if (n == 0 || !allowed) {
      out += "\xEF\xBF\xBD";
    } else if (code == '&') {
      out += "&amp;";
    } else if (code == '<') {
      out += "&lt;";
    } else if (code == '>') {
      out += "&gt;";
    } else if (code == '"') {
      out += "&quot;";
    } else {
      out.append(text, i, n);
    }
    i += n == 0 ? 1 : n;
  }
  return out;
}

namespace {

// The head's lines: the title's, then the fixed inputs' under them.
constexpr double kTitleSize = 19, kTitleFirst = 34, kTitleStep = 24;
constexpr double kFixedSize = 12.5, kFixedFirst = 56, kFixedStep = 17;
// At most this many characters a line of fixed inputs, as ever.
constexpr std::size_t kFixedMost = 128;
// From the last line's baseline to the top of the plot: room for its
// descent, the top tick's label and the legend's first heading.
constexpr double kHeadGap = 14;
// Below the legend's last line, within the page.
constexpr double kLegendMargin = 14;

}  // namespace

Document::Document(const ChartHead& head, OutputSink& sink) : out_(sink) {
  const std::vector<std::string> title = break_to_width(head.title, kTitleSize, true, kHeadWidth);
  const std::vector<std::string> fixed =
      break_to_width("Fixed: " + head.fixed_inputs, kFixedSize, false, kHeadWidth, kFixedMost,
                     tables::LineBreaks::Clauses);
  const double fixed_first = kFixedFirst + kTitleStep * static_cast<double>(title.size() - 1);
  const double last = fixed_first + kFixedStep * static_cast<double>(fixed.size() - 1);
  top_ = std::max(kTop, last + kHeadGap + head.room_above);
  height_ = std::max(kHeight + (top_ - kTop), top_ + 6 + head.legend_height + kLegendMargin);

  out_.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  out_.append("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px(kWidth) + "\" height=\"" +
              px(height_) + "\" viewBox=\"0 0 " + px(kWidth) + " " + px(height_) +
              "\" font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\">\n");
  out_.append("<title>" + escape(head.title) + "</title>\n");
  out_.append("<style>\n");
  out_.append(".series{fill:none;stroke-linejoin:round}\n");
  out_.append(".true{stroke:#111;stroke-width:2.4}\n");
  out_.append(".m79{stroke:#555;stroke-width:1.5;stroke-dasharray:7 4}\n");
  out_.append(".nf{stroke:#6a3d9a;stroke-width:2;stroke-dasharray:2 3}\n");
  out_.append(".vs{stroke:#1f78b4;stroke-width:1.8}\n");
  out_.append(".pen{stroke-width:2.4}\n");
  out_.append(".penmax{stroke-width:1.6;stroke-dasharray:6 3}\n");
  for (const VerdictStyle& s : kVerdicts)
    out_.append("." + std::string(s.css) + "{fill:" + s.colour + "}\n");
  out_.append(".grid{stroke:#000;stroke-opacity:0.12;stroke-width:1}\n");
  out_.append("text{fill:#222}\n");
  out_.append("</style>\n");
  out_.append(
      "<defs><pattern id=\"beyond\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\" "
      "patternTransform=\"rotate(45)\"><rect width=\"8\" height=\"8\" fill=\"#f2f2f2\"/>"
      "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"8\" stroke=\"#bbb\" stroke-width=\"2\"/>"
      "</pattern></defs>\n");
  out_.append("<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n");
  double y = kTitleFirst;
  for (const std::string& line : title) {
    text(kHeadX, y, kTitleSize, line, "start", "font-weight=\"bold\"");
    y += kTitleStep;
  }
  y = fixed_first;
  for (const std::string& line : fixed) {
    text(kHeadX, y, kFixedSize, line, "start", "fill=\"#444\"");
    y += kFixedStep;
  }
  if (!head.style.empty()) out_.append("<style>\n" + head.style + "</style>\n");
}

void Document::text(double x, double y, double size, const std::string& body, const char* anchor,
                    const std::string& extra) {
  out_.append("<text x=\"" + px(x) + "\" y=\"" + px(y) + "\" font-size=\"" + px(size) +
              "\" text-anchor=\"" + anchor + "\"" + (extra.empty() ? "" : " " + extra) + ">" +
              escape(body) + "</text>\n");
}

void Document::rect(double x0, double y0, double x1, double y1, std::string_view attributes) {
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

void Document::line(double x0, double y0, double x1, double y1, const std::string& attributes) {
  out_.append("<line x1=\"" + px(x0) + "\" y1=\"" + px(y0) + "\" x2=\"" + px(x1) + "\" y2=\"" +
              px(y1) + "\" " + attributes + "/>\n");
}

void Document::finish() {
  out_.append("</svg>\n");
  out_.flush();
}

void x_axis(Document& d, const Ticks& ticks, const LinearScale& sx, const std::string& title,
            bool grid) {
  const double bottom = d.bottom();
  for (double v : ticks.values()) {
    const double x = sx(v);
    if (grid) d.line(x, d.top(), x, bottom, "class=\"grid\"");
    d.line(x, bottom, x, bottom + 6, "stroke=\"#222\"");
    d.text(x, bottom + 22, 13, tick_label(v, ticks.step), "middle", "class=\"xtick\"");
  }
  d.text((kLeft + kRight) / 2, bottom + 50, 14, title, "middle");
}

void y_axis(Document& d, const Ticks& ticks, const LinearScale& sy, const std::string& title,
            bool grid) {
  constexpr double kTickSize = 13, kAxisTitleSize = 14;
  double widest = 0;
  for (double v : ticks.values()) {
    const double y = sy(v);
    const std::string label = tick_label(v, ticks.step);
    if (grid) d.line(kLeft, y, kRight, y, "class=\"grid\"");
    d.line(kLeft - 6, y, kLeft, y, "stroke=\"#222\"");
    d.text(kLeft - 10, y + 4.5, kTickSize, label, "end", "class=\"ytick\"");
    widest = std::max(widest, text_width(label, kTickSize));
  }
  // The title turned up the page, left of the widest label, its descent
  // (a quarter of its size) and a gap clear of it, within the page.
  const double x =
      std::clamp(kLeft - 10 - widest - 0.25 * kAxisTitleSize - 3, kAxisTitleSize, kLeft - 62);
  const double mid = (d.top() + d.bottom()) / 2;
  d.text(x, mid, kAxisTitleSize, title, "middle",
         "transform=\"rotate(-90 " + px(x) + " " + px(mid) + ")\"");
}

void frame(Document& d) {
  d.rect(kLeft, d.top(), kRight, d.bottom(), "fill=\"none\" stroke=\"#222\"");
}

Series::Series(Document& d, const std::string& attributes) : d_(d) {
  d_.raw("<g " + attributes + ">\n");
}

void Series::point(double x, double y) {
  const std::string px_x = px(x), px_y = px(y);
  if (in_run_++ == 0) {
    d_.raw("<polyline points=\"");
    first_x_ = px_x;
    first_y_ = px_y;
  } else {
    d_.raw(" ");
  }
  d_.raw(px_x);
  d_.raw(",");
  d_.raw(px_y);
}

void Series::gap() {
  if (in_run_ > 0) d_.raw("\"/>\n");
  if (in_run_ == 1) d_.raw("<circle cx=\"" + first_x_ + "\" cy=\"" + first_y_ + "\" r=\"3\"/>\n");
  in_run_ = 0;
}

void Series::end() {
  gap();
  d_.raw("</g>\n");
}

void beyond_highest_velocity(Document& d, const LinearScale& sy, double highest,
                             const std::string& unit) {
  const double limit = sy(highest);
  const double top = d.top();
  if (!(limit > top + 0.5)) return;
  const double bottom = std::min(limit, d.bottom());
  d.rect(kLeft, top, kRight, bottom, "fill=\"url(#beyond)\" class=\"beyond\"");
  d.line(kLeft, bottom, kRight, bottom, "stroke=\"#777\" stroke-width=\"1.2\"");
  if (bottom - top > 16)
    d.text(kRight - 8, top + 16, 12,
           "above " + format_number(static_cast<float>(highest)) + " " + unit +
               ": beyond any striking velocity",
           "end", "fill=\"#555\"");
}

}  // namespace nbl::charts
