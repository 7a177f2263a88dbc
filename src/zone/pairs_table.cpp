// Ranges as the summary prints them, in the page's text of a stored float;
// the notes in the summary's words, shortened to fit a cell.
#include "zone/pairs_table.h"

#include <algorithm>
#include <functional>

#include "charts/runs.h"
#include "console/number_text.h"
#include "console/utf8.h"
#include "tables/csv_writer.h"
#include "tables/jsonl_writer.h"
#include "tables/word_wrap.h"

namespace nbl::zone {

namespace {

// Narrowing to float before formatting keeps a range's text the same in the notes, the CSV and
// JSON rows and the summary, since all of them come through here.
std::string number(double range) { return format_number(static_cast<float>(range)); }

// The runs of points where `holds`, as "36010 to 40000, 41000 yards".
std::string runs(const std::vector<RangePoint>& points, const char* unit,
                 const std::function<bool(const RangeState&)>& holds) {
  std::string text;
  // Works on positions in the sweep, not on distances: neighbouring points that both hold join
  // into one run, however far apart their ranges lie.
  charts::for_each_run_where(
      points.size(), [&](std::size_t i) { return holds(points[i].state); },
      [&](std::size_t first, std::size_t last) {
        if (!text.empty()) text += ", ";
        // A run of one point prints a single range, a longer one its two ends: points holding at
        // 36010, 36020 and 36030 give "36010 to 36030".
        text += number(points[first].range);
        if (last != first) text += " to " + number(points[last].range);
      });
  // The unit comes once, after the last run. With no run the result stays empty, without a unit,
  // because pair_rows tests for empty before it writes a note.
  return text.empty() ? "" : text + " " + unit;
}

void add(std::string& notes, const std::string& note) {
  if (note.empty()) return;
  if (!notes.empty()) notes += "; ";
  notes += note;
}

// A zone's own note: where it reaches an end of the table.
std::string zone_note(const std::pair<bool, bool>& ends) {
  if (ends.first && ends.second) return "the whole table";
  if (ends.first) return "from the start of the table";
  if (ends.second) return "to the end of the table";
  return "";
}

// The note of a row: the zone's, then the pair's.
std::string row_note(const PairRows& rows, std::size_t zone) {
  // A pair with no zone still gets one row, asked for as zone 0 while ends is empty, so the index
  // is checked first. The pair's own notes are repeated on the row of each of its zones.
  std::string note = zone < rows.ends.size() ? zone_note(rows.ends[zone]) : "";
  add(note, rows.notes);
  return note;
}

// These names pair by position with the values returned by ranges(); reorder or extend both
// together.
const char* const kRangeColumns[] = {"zone_from", "zone_to", "belt_out_to", "deck_from"};

// The four ranges of a row, each when it has one.
std::vector<std::optional<double>> ranges(const PairRows& rows, std::size_t zone) {
  std::optional<double> from, to;
  // Without a zone both ends stay empty, while the two penetration limits are still given.
  if (zone < rows.zones.size()) from = rows.zones[zone].from, to = rows.zones[zone].to;
  return {from, to, rows.belt_out_to, rows.deck_from};
}

}  // namespace

PairRows pair_rows(std::string ship, std::string part, std::string gun, const Ship& plates,
                   const ZoneResult& found, bool metric) {
  PairRows rows;
  rows.ship = std::move(ship);
  rows.part = std::move(part);
  rows.gun = std::move(gun);
  rows.zones = found.limits.zones;
  rows.belt_out_to = found.limits.belt_out_to;
  rows.deck_from = found.limits.deck_from;
  rows.belt = plates.belt.has_value();
  rows.deck = plates.deck.has_value();
  const std::vector<RangePoint>& points = found.points;
  // The sweep must hold at least one point, as front() and back() are undefined on an empty
  // vector. The ends are compared exactly below, and a sweep of a single range marks neither end,
  // so it never reads "the whole table".
  const double first = points.front().range, last = points.back().range;
  for (const ZoneLimits::Zone& z : rows.zones)
    rows.ends.emplace_back(first != last && z.from == first, first != last && z.to == last);
  const char* unit = range_unit(metric);
  std::string& notes = rows.notes;
  if (!plates.deck) add(notes, "one-sided: no deck");
  if (!plates.belt) add(notes, "one-sided: no belt");
  // A plate that was not given is skipped here; it already has its one-sided note.
  for (const auto& [name, plate] : {std::pair{"belt", &plates.belt}, {"deck", &plates.deck}}) {
    if (*plate && (*plate)->beyond_six_calibers)
      add(notes, std::string(name) + " of " + format_number((*plate)->TD) +
                     " calibers, beyond the model: counted as not penetrated");
  }
  const std::string belt_glances =
      runs(points, unit, [](const RangeState& s) { return s.belt_glancing; });
  if (!belt_glances.empty()) add(notes, "belt glancing " + belt_glances);
  const std::string deck_glances =
      runs(points, unit, [](const RangeState& s) { return s.deck_glancing; });
  if (!deck_glances.empty()) add(notes, "deck glancing " + deck_glances);
  // range_state sets guarded only where neither plate is penetrated, so a range already settled by
  // one plate is not listed here even if the other has no verdict.
  const std::string guarded = runs(points, unit, [](const RangeState& s) { return s.guarded; });
  if (!guarded.empty()) add(notes, "no verdict (guarded), not immune: " + guarded);
  return rows;
}

std::string pairs_header(const PairsLayout& layout) {
  // JSON Lines repeats the column names as keys in each object, so it needs no header.
  if (layout.form.format == tables::OutputFormat::Jsonl) return "";
  std::string line = "ship,part,gun";
  for (const char* name : kRangeColumns)
    line += std::string(",") + name + (layout.metric ? "_m" : "");
  return line + ",note" + tables::csv_line_end(layout.form.crlf);
}

void append_pair_rows(std::string& out, const PairsLayout& layout, const PairRows& rows) {
  // At least one pass, so that a pair without a zone still shows its limits and notes.
  const std::size_t count = std::max<std::size_t>(rows.zones.size(), 1);
  for (std::size_t zone = 0; zone < count; ++zone) {
    const std::vector<std::optional<double>> values = ranges(rows, zone);
    const std::string note = row_note(rows, zone);
    if (layout.form.format == tables::OutputFormat::Jsonl) {
      tables::JsonLine line(out);
      line.text("ship", rows.ship);
      line.text("part", rows.part);
      line.text("gun", rows.gun);
      for (std::size_t c = 0; c < values.size(); ++c) {
        const std::string key = std::string(kRangeColumns[c]) + (layout.metric ? "_m" : "");
        // A missing range becomes an explicit null, so each object has the same keys; the CSV
        // below leaves the cell empty but keeps its comma.
        if (values[c]) {
          line.printed(key, number(*values[c]));
        } else {
          line.null(key);
        }
      }
      line.text("note", note);
      line.finish();
      continue;
    }
    tables::append_csv_cell(out, rows.ship);
    out += ',';
    tables::append_csv_cell(out, rows.part);
    out += ',';
    tables::append_csv_cell(out, rows.gun);
    for (const std::optional<double>& v : values) {
      out += ',';
      if (v) out += number(*v);
    }
    out += ',';
    // A note can contain commas, as in "36010 to 40000, 41000 yards", so it goes through the cell
    // writer like the names.
    tables::append_csv_cell(out, note);
    out += tables::csv_line_end(layout.form.crlf);
  }
}

namespace {

constexpr std::size_t kColumns = 80;
// The columns of the three names together: the line less the ranges' 30
// and the six gaps of two.
constexpr std::size_t kNamesWidth = kColumns - 30 - 12;
constexpr const char* kEllipsis = "\u2026";

// The characters of a text (its code points; a tab shows as a blank).
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    // A length of 0 is raised to 1, so the loop moves on at every pass and ends.
    const std::size_t n = std::max<std::size_t>(utf8_sequence_length(text, i), 1);
    out.push_back(text[i] == '\t' ? " " : text.substr(i, n));
    i += n;
  }
  return out;
}

// The text in exactly `width` columns: cut with an ellipsis, or padded.
std::string fitted(const std::string& text, std::size_t width, bool right = false) {
  std::vector<std::string> chars = characters(text);
  std::string out;
  if (chars.size() > width) {
    // One column is kept for the ellipsis, so width must be at least 1: ten characters in eight
    // columns become seven and the ellipsis.
    chars.resize(width - 1);
    chars.emplace_back(kEllipsis);
  }
  for (const std::string& c : chars) out += c;
  // After the cut there are at most width characters, so this unsigned subtraction cannot wrap.
  const std::string pad(width - chars.size(), ' ');
  return right ? pad + out : out + pad;
}

}  // namespace

std::string pairs_summary(const std::vector<PairRows>& pairs, bool metric) {
  const char* unit = range_unit(metric);
  const std::vector<std::string> headings = {"Ship", "Part",    "Gun",      "From",
                                             "To",   "Belt to", "Deck from"};
  // The name columns start at their headings' lengths. The last four add up to the 30 that
  // kNamesWidth sets aside, so change them together. Names of 30, 20 and 3 columns make 53 against
  // 38: the widest gives up one column at a time, the first on a tie, which ends at 17, 18 and 3.
  std::vector<std::size_t> widths = {4, 4, 3, 7, 7, 7, 9};
  for (const PairRows& p : pairs) {
    const std::string* names[] = {&p.ship, &p.part, &p.gun};
    for (std::size_t c = 0; c < 3; ++c)
      widths[c] = std::max(widths[c], characters(*names[c]).size());
  }
  // The names share what the ranges leave of the line, the widest cut first.
  while (widths[0] + widths[1] + widths[2] > kNamesWidth) {
    *std::max_element(widths.begin(), widths.begin() + 3) -= 1;
  }
  const auto line = [&widths](const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c > 0) text += "  ";
      // Names align left, the four range columns right.
      text += fitted(cells[c], widths[c], c >= 3);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text + "\n";
  };
  std::string text = std::string("Immune zones, in ") + unit + " to the nearest 10 " + unit + "\n";
  text += line(headings);
  for (const PairRows& p : pairs) {
    const std::size_t count = std::max<std::size_t>(p.zones.size(), 1);
    for (std::size_t zone = 0; zone < count; ++zone) {
      // The cells of a pair without a zone, overwritten below when there is one.
      std::vector<std::string> cells = {p.ship, p.part, p.gun, "none", ""};
      if (zone < p.zones.size())
        cells[3] = number(p.zones[zone].from), cells[4] = number(p.zones[zone].to);
      // An empty limit alone cannot tell a missing plate from one that is never penetrated, so the
      // plate is checked first.
      const auto limit = [](bool given, const std::optional<double>& v) -> std::string {
        if (!given) return "-";
        return v ? number(*v) : "never";
      };
      cells.push_back(limit(p.belt, p.belt_out_to));
      cells.push_back(limit(p.deck, p.deck_from));
      text += line(cells);
      const std::string note = row_note(p, zone);
      if (note.empty()) continue;
      // Four columns are held back for the indent, so a note line stays within 80.
      for (const std::string& l :
           tables::break_lines(note, kColumns - 4, tables::LineBreaks::Phrases))
        text += "    " + l + "\n";
    }
  }
  text +=
      "From, To: the immune zone (none: no range is immune). Belt to: the belt is\n"
      "penetrated out to that range; Deck from: the deck is penetrated from that range\n"
      "(never: at no range of the table; -: no such plate).\n";
  return text;
}

}  // namespace nbl::zone
