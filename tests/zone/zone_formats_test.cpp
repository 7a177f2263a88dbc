// The zone's output in the sweep's other forms: LF or CR LF records, JSON
// Lines with the table's cells, and metric units giving the same runs as the
// dialog's own units.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "inputs/metric_units.h"
#include "support/json_line.h"
#include "support/sweep_runs.h"
#include "zone/zone_fixture.h"

namespace nbl::zone {
namespace {

using testing::Args;
using testing::Row;

// Compares the zone's output forms with one another instead of with stored text. Each test runs
// the same ship over the same small table twice, once as plain CSV and once with CR LF, JSON Lines
// or metric units, and derives what the second run must hold from the first. This helper puts the
// range table ahead of the ship's own options, and a test then appends the option it studies.
Args ship_args(const std::string& table, Args more) {
  Args args = {"--range-table", table};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The metric test repeats these values converted by hand, so a change here needs one there: 16
// inches is 406.4 mm, 12.2 is 309.88 mm and 5.3 is 134.62 mm.
const Args kShip = {"--diameter",     "16", "--weight", "2700", "--belt", "12.2",
                    "--belt-incline", "19", "--deck",   "5.3"};

TEST(ZoneFormats, RecordsEndInLfOrWithCrlfInCrLf) {
  Args args = ship_args(testing::small_table(), kShip);
  const testing::Outcome lf = testing::zone(args);
  ASSERT_EQ(lf.status, kExitDone) << lf.err;
  EXPECT_EQ(lf.out.find('\r'), std::string::npos);
  EXPECT_EQ(nbl::testing::split(lf.out, '\n').size(), 7u);  // the header, 5 rows, the end

  args.push_back("--crlf");
  const testing::Outcome crlf = testing::zone(args);
  std::string expected;
  // Built from the LF run, so the switch may change nothing but the line ends. The earlier check
  // that the LF run holds no carriage return keeps this expansion exact.
  for (char c : lf.out) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(crlf.out, expected);
}

TEST(ZoneFormats, JsonLinesHoldTheTablesCells) {
  Args args = ship_args(testing::small_table(), kShip);
  // Read before the format option is appended, because zone_rows parses its output as CSV.
  const std::vector<Row> rows = testing::zone_rows(args);
  args.insert(args.end(), {"--format", "jsonl"});
  const testing::Outcome o = testing::zone(args);
  ASSERT_EQ(o.status, kExitDone) << o.err;
  std::vector<std::string> lines = nbl::testing::split(o.out, '\n');
  // The text ends in a newline, so the split leaves an empty last piece, which must go before the
  // lines are matched with rows.
  ASSERT_EQ(lines.back(), "");
  lines.pop_back();
  ASSERT_EQ(lines.size(), rows.size());
  const std::vector<std::string> header = nbl::testing::split(
      "range,velocity,fall,BELTOB,BELTNBL,BELTVERDICT,BELTTPEN,DECKOB,DECKNBL,DECKVERDICT,"
      "DECKTPEN,IMMUNE",
      ',');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const nbl::testing::JsonRead read = nbl::testing::read_json_object(lines[i]);
    ASSERT_TRUE(read.object) << read.error << ": " << lines[i];
    std::vector<std::string> keys = header;
    // JSON adds this one key after the table's columns, and the comparison of keys is ordered.
    keys.push_back("version");
    EXPECT_EQ(read.object->keys, keys);
    for (const std::string& key : header) {
      const nbl::testing::JsonValue& v = read.object->at(key);
      const std::string& cell = rows[i].at(key);
      using Kind = nbl::testing::JsonValue::Kind;
      if (cell.empty()) {
        EXPECT_EQ(v.kind, Kind::Null) << key << " in " << lines[i];
      } else {
        // Only the two verdict columns are words; IMMUNE, with its 0 or 1, must be a number.
        const bool word = key.find("VERDICT") != std::string::npos;
        EXPECT_EQ(v.kind, word ? Kind::String : Kind::Number) << key << " in " << lines[i];
        // Compares the text, so 0.93 in the CSV may not become 0.930 here.
        EXPECT_EQ(v.text, cell) << key;
      }
    }
  }
}

// A number as %.17g writes it: read back, the same double.
std::string exact(double v) {
  // The longest finite double in this form takes 24 characters, so 40 leaves room for the ending
  // null.
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

TEST(ZoneFormats, MetricGivesTheSameRunsAsTheDialogsUnits) {
  // The small table in metres and m/s, the shell and the plates in mm and kg.
  const double rows[][3] = {{2000, 2399, 0.93},
                            {10000, 2025, 5.9},
                            {20000, 1656, 15.97},
                            {30000, 1483, 30.84},
                            {40000, 1572, 50.09}};
  std::string text = "range,velocity,fall\n";
  // The first row becomes 1828.8 metres; the angle of fall has no unit to convert.
  for (const auto& r : rows)
    text +=
        exact(r[0] * 0.9144) + "," + exact(r[1] * inputs::kMpsPerFtps) + "," + exact(r[2]) + "\n";
  const std::string metric_table = testing::write_file("metric_table.csv", text);
  const std::vector<Row> metric = testing::zone_rows(
      ship_args(metric_table,
                {"--metric", "--diameter", "406.4", "--weight", exact(2700 * inputs::kKgPerPound),
                 "--belt", "309.88", "--belt-incline", "19", "--deck", "134.62"}));
  const std::vector<Row> dialog = testing::zone_rows(ship_args(testing::small_table(), kShip));
  ASSERT_EQ(metric.size(), dialog.size());
  using inputs::PageUnit;
  const auto in_metric = [](const std::string& cell, inputs::PageUnit unit) {
    // An empty cell is passed through because stof throws on empty text.
    return cell.empty() ? cell : inputs::page_value_text(std::stof(cell), unit, true);
  };
  for (std::size_t i = 0; i < metric.size(); ++i) {
    const Row& m = metric[i];
    const Row& d = dialog[i];
    // The range alone is compared as a number, within 0.01 metre; the other columns must match as
    // text.
    EXPECT_NEAR(std::stod(m.at("range_m")), std::stod(d.at("range")) * 0.9144, 0.01);
    EXPECT_EQ(m.at("velocity_m/s"), in_metric(d.at("velocity"), inputs::PageUnit::Velocity));
    for (const char* plate : {"BELT", "DECK"}) {
      const std::string p = plate;
      // These columns carry no unit, so their names and cells are the same in both runs.
      for (const std::string column : {"OB", "VERDICT"})
        EXPECT_EQ(m.at(p + column), d.at(p + column)) << p + column << " at " << d.at("range");
      EXPECT_EQ(m.at(p + "NBL_m/s"), in_metric(d.at(p + "NBL"), inputs::PageUnit::Velocity));
      EXPECT_EQ(m.at(p + "TPEN_mm"), in_metric(d.at(p + "TPEN"), inputs::PageUnit::Length));
    }
    EXPECT_EQ(m.at("IMMUNE"), d.at("IMMUNE"));
  }
}

}  // namespace
}  // namespace nbl::zone
