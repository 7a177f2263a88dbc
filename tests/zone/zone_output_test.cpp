// What the zone writes: the CSV's columns and the cells of every kind of
// range (computed, beyond 80 degrees, beyond 6 calibres, guarded, a plate not
// given), and the summary of a small table, its limits checked against the
// table sampled every 10 yards.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "zone/zone_fixture.h"

namespace nbl::zone {
namespace {

using testing::Args;
using testing::Row;

const Args kShell = {"--diameter", "16", "--weight", "2700", "--cap", "20", "--cap-number", "1"};

Args args_for(Args ship, const Args& more = {}) {
  Args args = {"--range-table", testing::small_table()};
  args.insert(args.end(), ship.begin(), ship.end());
  args.insert(args.end(), kShell.begin(), kShell.end());
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(ZoneTable, HeaderAndOneRecordPerRange) {
  const testing::Outcome o = testing::zone(args_for({"--belt", "12.2", "--deck", "5.3"}));
  ASSERT_EQ(o.status, kExitDone) << o.err;
  EXPECT_EQ(o.err, "");
  const std::string header =
      "range,velocity,fall,BELTOB,BELTNBL,BELTVERDICT,BELTTPEN,DECKOB,DECKNBL,DECKVERDICT,"
      "DECKTPEN,IMMUNE\n";
  EXPECT_EQ(o.out.substr(0, header.size()), header);
  // One record per row of the table.
  EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 6);
  EXPECT_EQ(o.out.back(), '\n');
}

TEST(ZoneTable, CellsOfEachKindOfRange) {
  // The start-up 3-inch shell: a 20-inch belt is beyond 6 calibres; close in
  // the deck's obliquity is above 80 degrees.
  std::vector<Row> rows =
      testing::zone_rows({"--range-table", testing::small_table(), "--belt", "20", "--deck", "1"});
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].at("BELTOB"), "0.93");
  EXPECT_EQ(rows[0].at("BELTNBL"), "");
  EXPECT_EQ(rows[0].at("BELTVERDICT"), "beyond-6-calibers");
  EXPECT_EQ(rows[0].at("DECKOB"), "89.07");
  EXPECT_EQ(rows[0].at("DECKNBL"), "");
  EXPECT_EQ(rows[0].at("DECKVERDICT"), "beyond-80");
  EXPECT_EQ(rows[0].at("DECKTPEN"), "");
  EXPECT_EQ(rows[0].at("IMMUNE"), "1");
  EXPECT_EQ(rows[4].at("BELTVERDICT"), "beyond-6-calibers");
  EXPECT_EQ(rows[4].at("DECKVERDICT"), "nose-first");
  EXPECT_EQ(rows[4].at("IMMUNE"), "0");

  // A plate not given has empty cells; the other alone decides.
  rows = testing::zone_rows(args_for({"--deck", "5.3"}));
  ASSERT_EQ(rows.size(), 5u);
  for (const Row& row : rows) {
    for (const char* column : {"BELTOB", "BELTNBL", "BELTVERDICT", "BELTTPEN"})
      EXPECT_EQ(row.at(column), "") << column;
  }
  EXPECT_EQ(rows[0].at("IMMUNE"), "1");
  EXPECT_EQ(rows[4].at("IMMUNE"), "0");
}

TEST(ZoneTable, GuardedVerdictsLeaveImmunityOpenUnlessAPlateIsPenetrated) {
  // A cap edge change of -150 % gives a true NBL below 1 ft/sec from 50
  // degrees on: the deck's verdict is guarded at 20000 and 30000 yards.
  const Args edge = {"--cap", "20", "--cap-number", "1", "--edge", "--edge-drop", "-150"};
  const struct {
    const char* belt;
    const char* immune_at_20000;
  } cases[] = {
      {"6", ""},   // the belt holds: whether the ship is immune is not known
      {"1", "0"},  // the belt is penetrated: the ship is not immune, whatever the deck
  };
  for (const auto& c : cases) {
    Args args = {"--range-table", testing::small_table(), "--belt", c.belt, "--deck", "1"};
    args.insert(args.end(), edge.begin(), edge.end());
    const std::vector<Row> rows = testing::zone_rows(args);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2].at("DECKVERDICT"), "guarded");
    EXPECT_EQ(rows[2].at("IMMUNE"), c.immune_at_20000) << "belt " << c.belt;
  }
}

TEST(ZoneSummary, ZonesAndLimitsOfASmallTable) {
  const testing::Outcome o = testing::zone(
      args_for({"--belt", "12.2", "--belt-incline", "19", "--deck", "5.3"}, {"--summary"}));
  ASSERT_EQ(o.status, kExitDone) << o.err;
  // Lines longer than 80 characters go on indented, broken after a phrase.
  EXPECT_EQ(o.out,
            "16-in 2700-lb shell with a 20 % AP cap against a 12.2-in belt inclined 19 deg\n"
            "  and a 5.3-in deck, beam on\n"
            "Range table " +
                testing::small_table() +
                ":\n"
                "  2000 to 40000 yards, its own rows\n"
                "Immune zone: 25580 to 28830 yards\n"
                "Belt: penetrated out to 25570 yards\n"
                "Deck: penetrated from 28840 yards\n"
                "Limits to the nearest 10 yards, between ranges interpolated in the table.\n"
                "Deck glancing (obliquity above 80 degrees, counted as not penetrated):\n"
                "  2000 (the start of the table) to 14070 yards\n");
}

// The limits refined between the table's rows are where the table sampled
// every 10 yards changes its IMMUNE, BELTVERDICT and DECKVERDICT: the cells
// themselves between the two rows that hold the limits, and the summary of
// the whole table.
TEST(ZoneSummary, RefinedLimitsAreThoseOfTheTableEveryTenYards) {
  const Args ship = {"--belt", "12.2", "--belt-incline", "19", "--deck", "5.3"};
  const std::string part = testing::write_file(
      "part_of_small_table.csv", "range,velocity,fall\n20000,1656,15.97\n30000,1483,30.84\n");
  Args args = args_for(ship, {"--step", "10"});
  args[1] = part;
  const std::vector<Row> rows = testing::zone_rows(args);
  ASSERT_EQ(rows.size(), 1001u);
  const auto penetrated = [](const std::string& v) {
    return v == "base-first" || v == "nose-first";
  };
  std::string first_immune, last_immune, belt_out_to, deck_from;
  for (const Row& row : rows) {
    if (row.at("IMMUNE") == "1") {
      if (first_immune.empty()) first_immune = row.at("range");
      last_immune = row.at("range");
    }
    if (penetrated(row.at("BELTVERDICT"))) belt_out_to = row.at("range");
    if (penetrated(row.at("DECKVERDICT")) && deck_from.empty()) deck_from = row.at("range");
  }
  EXPECT_EQ(first_immune, "25580");
  EXPECT_EQ(last_immune, "28830");
  EXPECT_EQ(belt_out_to, "25570");
  EXPECT_EQ(deck_from, "28840");

  const testing::Outcome refined = testing::zone(args_for(ship, {"--summary"}));
  const testing::Outcome dense = testing::zone(args_for(ship, {"--summary", "--step", "10"}));
  ASSERT_EQ(dense.status, kExitDone) << dense.err;
  std::string expected = refined.out;
  const std::string own = "its own rows", every = "every 10 yards";
  expected.replace(expected.find(own), own.size(), every);
  EXPECT_EQ(dense.out, expected);
}

TEST(ZoneSummary, OneSidedNoneAndWhatTheModelCannotJudge) {
  const struct {
    const char* name;
    Args args;
    std::vector<std::string> says;
  } cases[] = {
      {"belt only",
       args_for({"--belt", "12.2"}, {"--summary"}),
       {"Immune zone: 29890 to 40000 yards (the end of the table)\n",
        "One-sided: no deck given, so only the belt is judged\n",
        "Belt: penetrated out to 29880 yards\n"}},
      {"deck only",
       args_for({"--deck", "5.3"}, {"--summary"}),
       {"Immune zone: 2000 (the start of the table) to 28830 yards\n",
        "One-sided: no belt given, so only the deck is judged\n",
        "Deck: penetrated from 28840 yards\n"}},
      {"belt and deck too thin",
       args_for({"--belt", "5", "--deck", "3"}, {"--summary"}),
       {"Immune zone: none\n", "Belt: penetrated out to 40000 yards (the end of the table)\n",
        "Deck: penetrated from 14340 yards\n"}},
      {"belt beyond 6 calibers",
       {"--range-table", testing::small_table(), "--belt", "20", "--deck", "1", "--summary"},
       {"Belt: not penetrated at any range of the table\n",
        "Belt of 6.667 calibers, beyond the model's 6 calibers for this shell:\n"
        "  counted as not penetrated at every range\n"}},
      {"guarded deck",
       {"--range-table", testing::small_table(), "--belt", "6", "--deck", "1", "--cap", "20",
        "--cap-number", "1", "--edge", "--edge-drop", "-150", "--summary"},
       {"Immune zone: 2000 (the start of the table) to 14070 yards\n",
        "No verdict (guarded), not counted as immune: 14080 to 31710 yards\n"}},
  };
  for (const auto& c : cases) {
    const testing::Outcome o = testing::zone(c.args);
    ASSERT_EQ(o.status, kExitDone) << c.name << ": " << o.err;
    for (const std::string& text : c.says)
      EXPECT_NE(o.out.find(text), std::string::npos) << c.name << ": " << text << "\n" << o.out;
    std::istringstream lines(o.out);
    for (std::string line; std::getline(lines, line);)
      EXPECT_LE(line.size(), 80u) << c.name << ": " << line;
  }
}

}  // namespace
}  // namespace nbl::zone
