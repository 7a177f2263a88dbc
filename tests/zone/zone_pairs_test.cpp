// Many ships and guns in the tool's own process: the chart parses as XML
// whatever the names hold and has a bar for each pair, the aligned summary
// keeps to 80 columns with long names cut, a chart that cannot be made stops
// the tool before its table, and the options that do not go together.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/utf8.h"
#include "support/sweep_runs.h"
#include "support/text_checks.h"
#include "support/xml_check.h"
#include "zone/zone_fixture.h"

namespace nbl::zone {
namespace {

using testing::Args;

// The code points of a line, as a terminal's columns count them here.
std::size_t columns(const std::string& line) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < line.size();
       i += std::max<std::size_t>(1, utf8_sequence_length(line, i)))
    ++n;
  return n;
}

const std::string kLongShip = "The ship whose name no column of eighty could ever hold whole";

std::string ships_file() {
  return testing::write_file("pairs_ships.csv",
                             "ship,part,belt,belt-incline,deck\n"
                             "\"Tom & Jerry <\"\"A\"\">\",magazines,13.5,19,6\n"
                             "\"Tom & Jerry <\"\"A\"\">\",\"machinery\tand boilers\",12.2,19,5\n"
                             "\"" +
                                 kLongShip + "\",\u00e9tude,,,4\n");
}

std::string guns_file() {
  const std::string table = testing::small_table();
  return testing::write_file("pairs_guns.csv",
                             "gun,range-table,diameter,weight,cap,cap-number\n"
                             "<16-in>," +
                                 table +
                                 ",16,2700,,\n"
                                 "\"a gun, with a comma and a long name\"," +
                                 table + ",14,1500,10,1\n");
}

TEST(ZonePairs, ChartParsesAsXmlWithABarForEachPair) {
  StringSink out, chart;
  std::ostringstream err;
  ZoneEnvironment env;
  env.chart = &chart;
  const Args args = {"--ships", ships_file(), "--guns", guns_file(), "--belt",
                     "11",      "--step",     "500",    "--svg",     "unused.svg"};
  ASSERT_EQ(run_zone(args, out, err, env), kExitDone) << err.str();
  const std::string& svg = chart.text();
  EXPECT_EQ(nbl::testing::xml_fault(svg), "");
  EXPECT_NE(svg.find("<title>Immune zones of 3 ships' parts against 2 guns</title>"),
            std::string::npos);
  EXPECT_NE(svg.find("Tom &amp; Jerry &lt;&quot;A&quot;&gt;"), std::string::npos);
  // A gun's key before each bar, and one for each gun in the legend.
  EXPECT_EQ(nbl::testing::count(svg, "class=\"gun0\""), 3u + 1u);
  EXPECT_EQ(nbl::testing::count(svg, "class=\"gun1\""), 3u + 1u);
  // The CSV holds every name whole, quoted where it must be.
  EXPECT_NE(out.text().find("\"Tom & Jerry <\"\"A\"\">\",machinery\tand boilers,<16-in>,"),
            std::string::npos);
}

TEST(ZonePairs, SummaryKeepsToEightyColumnsAndCutsLongNames) {
  const testing::Outcome o =
      testing::zone({"--ships", ships_file(), "--guns", guns_file(), "--belt", "11", "--summary"});
  ASSERT_EQ(o.status, kExitDone) << o.err;
  for (const std::string& line : nbl::testing::split(o.out, '\n'))
    EXPECT_LE(columns(line), 80u) << line;
  // The long name cut where its column ends, an ellipsis in its last place;
  // no tab from a name reaches the aligned table.
  EXPECT_EQ(o.out.find(kLongShip), std::string::npos);
  EXPECT_NE(o.out.find("\nThe ship wh\u2026  \u00e9tude "), std::string::npos) << o.out;
  EXPECT_EQ(o.out.find('\t'), std::string::npos);
}

TEST(ZonePairs, TheGunOfTheOptionsIsNamedByItsTableMadeVisible) {
  const std::string table = testing::write_file(
      "gun\x1b[31m.csv", "range,velocity,fall\n2000,2399,0.93\n40000,1572,50.09\n");
  const testing::Outcome o =
      testing::zone({"--ships", ships_file(), "--range-table", table, "--diameter", "16"});
  ASSERT_EQ(o.status, kExitDone) << o.err;
  EXPECT_EQ(o.out.find('\x1b'), std::string::npos);
  EXPECT_NE(o.out.find("gun\\x1b[31m.csv,"), std::string::npos) << o.out;
}

TEST(ZonePairs, AChartThatCannotBeMadeStopsTheToolBeforeItsTable) {
  const testing::Outcome o = testing::zone(
      {"--ships", ships_file(), "--guns", guns_file(), "--svg", "/nonexistent-folder/zones.svg"});
  EXPECT_EQ(o.status, kExitOutputFailed);
  EXPECT_EQ(o.out, "");
  EXPECT_TRUE(nbl::testing::starts_with(o.err, "nblzone: cannot write the chart to "));
}

TEST(ZonePairs, OptionsThatDoNotGoTogether) {
  const std::string table = testing::small_table();
  const struct {
    Args args;
    const char* message;
  } cases[] = {
      {{"--guns", guns_file(), "--range-table", table, "--belt", "3"},
       "nblzone: --range-table is for one gun: with --guns each gun's range table is in its "
       "range-table column\n"},
      {{"--ships", ships_file(), "--belt", "3"},
       "nblzone: --range-table FILE is needed (see --help)\n"},
      {{"--guns", guns_file(), "--belt", "3", "--jobs", "0"},
       "nblzone: --jobs 0: expected a whole number from 1 to 1024\n"},
      {{"--guns", guns_file()},
       "nblzone: no plate given: --belt T, --deck T or both (see --help)\n"},
  };
  for (const auto& c : cases) {
    const testing::Outcome o = testing::zone(c.args);
    EXPECT_EQ(o.status, kExitUsage);
    EXPECT_EQ(o.err, c.message);
    EXPECT_EQ(o.out, "");
  }
}

}  // namespace
}  // namespace nbl::zone
