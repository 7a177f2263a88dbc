// Ranges in yards as the page prints numbers; the ends of the table named as
// such, since a zone that reaches them may go on beyond the table.
#include "zone/zone_summary.h"

#include <functional>

#include "console/number_text.h"

namespace nbl::zone {

namespace {

std::string yards(double range) { return format_number(static_cast<float>(range)); }

class Writer {
 public:
  Writer(const std::vector<ZoneRow>& rows)
      : first_(rows.front().sample.range), last_(rows.back().sample.range) {}

  // A range with "(the start of the table)" or "(the end of the table)".
  std::string at(double range) const {
    std::string text = yards(range) + " yards";
    if (range == first_ && first_ != last_) text += " (the start of the table)";
    if (range == last_ && first_ != last_) text += " (the end of the table)";
    return text;
  }

  std::string span(double from, double to) const {
    if (from == to) return "at " + at(from);
    return yards(from) + (from == first_ ? " (the start of the table)" : "") + " to " + at(to);
  }

 private:
  double first_, last_;
};

// The runs of sampled ranges where `holds`, as "2000 to 9000 yards; ...".
std::string runs(const std::vector<ZoneRow>& rows, const Writer& w,
                 const std::function<bool(const ZoneRow&)>& holds) {
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!holds(rows[i])) continue;
    std::size_t j = i;
    while (j + 1 < rows.size() && holds(rows[j + 1])) ++j;
    if (!text.empty()) text += "; ";
    text += w.span(rows[i].sample.range, rows[j].sample.range);
    i = j;
  }
  return text;
}

bool beyond_eighty(const std::optional<PlateRun>& run) {
  return run && run->beyond == Beyond::Eighty;
}

}  // namespace

std::string zone_summary(const SummaryInputs& in, const std::vector<ZoneRow>& rows,
                         const ZoneLimits& limits) {
  const Writer w(rows);
  const Ship& ship = *in.ship;
  std::string text = in.shell + " against " + in.target + "\n";
  text += "Range table " + in.table + ": " + yards(rows.front().sample.range) + " to " +
          yards(rows.back().sample.range) + " yards";
  text += in.step.empty() ? ", its own rows\n" : ", every " + in.step + " yards\n";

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
  text += "Limits to the nearest 10 yards, between ranges interpolated in the table.\n";

  // What the model could not judge, and how it was counted.
  for (const auto& [name, plate] : {std::pair{"Belt", &ship.belt}, {"Deck", &ship.deck}}) {
    if (!*plate || !(*plate)->beyond_six_calibres) continue;
    text += std::string(name) + " of " + format_number((*plate)->TD) +
            " calibers, beyond the model's 6 calibers for this shell: counted as not "
            "penetrated at every range\n";
  }
  const std::string belt_glances =
      runs(rows, w, [](const ZoneRow& r) { return beyond_eighty(r.belt); });
  if (!belt_glances.empty())
    text +=
        "Belt glancing (obliquity above 80 degrees, counted as not penetrated): " + belt_glances +
        "\n";
  const std::string deck_glances =
      runs(rows, w, [](const ZoneRow& r) { return beyond_eighty(r.deck); });
  if (!deck_glances.empty())
    text +=
        "Deck glancing (obliquity above 80 degrees, counted as not penetrated): " + deck_glances +
        "\n";
  const std::string guarded = runs(rows, w, [](const ZoneRow& r) { return r.state.guarded; });
  if (!guarded.empty()) text += "No verdict (guarded), not counted as immune: " + guarded + "\n";
  return text;
}

}  // namespace nbl::zone
