// Ranges in yards as the page prints numbers; the ends of the table named as
// such, since a zone that reaches them may go on beyond the table.
#include "zone/zone_summary.h"

#include <functional>

#include "charts/runs.h"
#include "console/number_text.h"
#include "tables/word_wrap.h"
#include "zone/zone_options.h"

namespace nbl::zone {

namespace {

std::string number(double range) { return format_number(static_cast<float>(range)); }

class Writer {
 public:
  Writer(const std::vector<RangePoint>& points, const char* unit)
      : first_(points.front().range), last_(points.back().range), unit_(unit) {}

  // A range with "(the start of the table)" or "(the end of the table)".
  std::string at(double range) const {
    std::string text = number(range) + " " + unit_;
    if (range == first_ && first_ != last_) text += " (the start of the table)";
    if (range == last_ && first_ != last_) text += " (the end of the table)";
    return text;
  }

  std::string span(double from, double to) const {
    if (from == to) return "at " + at(from);
    return number(from) + (from == first_ ? " (the start of the table)" : "") + " to " + at(to);
  }

 private:
  double first_, last_;
  const char* unit_;
};

// The runs of ranges where `holds`, as "2000 (the start of the table) to 9000
// yards; ...".
std::string runs(const std::vector<RangePoint>& points, const Writer& w,
                 const std::function<bool(const RangeState&)>& holds) {
  std::string text;
  charts::for_each_run_where(
      points.size(), [&](std::size_t i) { return holds(points[i].state); },
      [&](std::size_t first, std::size_t last) {
        if (!text.empty()) text += "; ";
        text += w.span(points[first].range, points[last].range);
      });
  return text;
}

// The summary's width: a terminal's 80 columns.
constexpr std::size_t kColumns = 80;
constexpr std::size_t kIndent = 2;

// Each line of `text` within kColumns: a longer one broken after its phrases
// (or between words), the lines after the first indented.
std::string within_columns(const std::string& text) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string_view line(text.data() + start, end - start);
    if (line.size() <= kColumns) {
      out.append(line).append("\n");
      continue;
    }
    std::vector<std::string> parts =
        tables::break_lines(line, kColumns, tables::LineBreaks::Phrases);
    out += parts[0] + "\n";
    // What follows, broken again within the indented width.
    std::string rest;
    for (std::size_t i = 1; i < parts.size(); ++i) rest += (i > 1 ? " " : "") + parts[i];
    for (const std::string& part :
         tables::break_lines(rest, kColumns - kIndent, tables::LineBreaks::Phrases))
      out += std::string(kIndent, ' ') + part + "\n";
  }
  return out;
}

}  // namespace

std::string zone_summary(const SummaryInputs& in, const std::vector<RangePoint>& points,
                         const ZoneLimits& limits) {
  const char* unit = range_unit(in.metric);
  const Writer w(points, unit);
  const Ship& ship = *in.ship;
  std::string text = in.shell + " against " + in.target + "\n";
  text += "Range table " + in.table + ": " + number(points.front().range) + " to " +
          number(points.back().range) + " " + unit;
  text += in.step.empty() ? ", its own rows\n" : ", every " + in.step + " " + unit + "\n";

  text += limits.zones.size() > 1 ? "Immune zones: " : "Immune zone: ";
  if (limits.zones.empty()) text += "none";
  for (std::size_t i = 0; i < limits.zones.size(); ++i) {
    if (i > 0) text += "; ";
    text += w.span(limits.zones[i].from, limits.zones[i].to);
  }
  text += "\n";
  if (!ship.deck) text += "One-sided: no deck given, so only the belt is judged\n";
  if (!ship.belt) text += "One-sided: no belt given, so only the deck is judged\n";

  if (ship.belt) {
    text += "Belt: ";
    text += limits.belt_out_to ? "penetrated out to " + w.at(*limits.belt_out_to)
                               : "not penetrated at any range of the table";
    text += "\n";
  }
  if (ship.deck) {
    text += "Deck: ";
    text += limits.deck_from ? "penetrated from " + w.at(*limits.deck_from)
                             : "not penetrated at any range of the table";
    text += "\n";
  }
  text += std::string("Limits to the nearest 10 ") + unit +
          ", between ranges interpolated in the table.\n";

  // What the model could not judge, and how it was counted.
  for (const auto& [name, plate] : {std::pair{"Belt", &ship.belt}, {"Deck", &ship.deck}}) {
    if (!*plate || !(*plate)->beyond_six_calibers) continue;
    text += std::string(name) + " of " + format_number((*plate)->TD) +
            " calibers, beyond the model's 6 calibers for this shell: counted as not "
            "penetrated at every range\n";
  }
  const std::string belt_glances =
      runs(points, w, [](const RangeState& s) { return s.belt_glancing; });
  if (!belt_glances.empty())
    text +=
        "Belt glancing (obliquity above 80 degrees, counted as not penetrated): " + belt_glances +
        "\n";
  const std::string deck_glances =
      runs(points, w, [](const RangeState& s) { return s.deck_glancing; });
  if (!deck_glances.empty())
    text +=
        "Deck glancing (obliquity above 80 degrees, counted as not penetrated): " + deck_glances +
        "\n";
  const std::string guarded = runs(points, w, [](const RangeState& s) { return s.guarded; });
  if (!guarded.empty()) text += "No verdict (guarded), not counted as immune: " + guarded + "\n";
  return within_columns(text);
}

std::string with_crlf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 40);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace nbl::zone
