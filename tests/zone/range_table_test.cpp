// Faults in a range table: each stops the tool with status 2 and one line
// naming the file, the line and the column, before anything is written (the
// chart included); columns of the user's own are ignored.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "support/scratch_files.h"
#include "zone/zone_fixture.h"

namespace nbl::zone {
namespace {

// Runs the zone tool in the test's own process on small range tables written to scratch files, and
// reads back its exit status and both output texts. The first test pairs faulty tables with the
// exact message each must give, then tries a table just inside the range limit and a path that
// cannot be read. The second runs a good table with unusual columns and looks its cells up by
// column name.
TEST(ZoneRangeTable, FaultsNameTheFileLineAndColumn) {
  const struct {
    const char* name;
    const char* text;
    const char* fault;  // after the file's name
  } cases[] = {
      {"empty", "", ": empty, expected a header row of column names"},
      {"no_fall", "range,velocity\n2000,2399\n",
       " line 1: no column \"fall\" (required: range, velocity, fall)"},
      {"no_rows", "range,velocity,fall\n", " line 1: no ranges after the header"},
      {"text", "range,velocity,fall\n2000,2399,0.93\n3000,fast,1.44\n",
       " line 3, column \"velocity\": not a number"},
      {"empty_cell", "range,velocity,fall\n2000,2399,\n", " line 2, column \"fall\": not a number"},
      {"blank_after", "range,velocity,fall\n2000 ,2399,0.93\n",
       " line 2, column \"range\": \"2000 \" is not a number: a blank after the number (numbers "
       "are written with no blanks around them)"},
      {"infinite", "range,velocity,fall\n1e999,2399,0.93\n",
       " line 2, column \"range\": 1e999 is not a finite number"},
      {"negative_range", "range,velocity,fall\n-100,2399,0.93\n",
       " line 2, column \"range\": -100 is below 0 yards"},
      {"same_range", "range,velocity,fall\n2000,2399,0.93\n\n2000,2350,1.44\n",
       " line 4, column \"range\": 2000 is not above the range before it (2000)"},
      {"falling_range", "range,velocity,fall\n3000,2350,1.44\n2000,2399,0.93\n",
       " line 3, column \"range\": 2000 is not above the range before it (3000)"},
      {"fall_90", "range,velocity,fall\n2000,2399,90\n",
       " line 2, column \"fall\": 90 is outside the angles of fall accepted (0 to below 90 "
       "degrees)"},
      {"fall_negative", "range,velocity,fall\n2000,2399,-0.5\n",
       " line 2, column \"fall\": -0.5 is outside the angles of fall accepted (0 to below 90 "
       "degrees)"},
      {"velocity_0", "range,velocity,fall\n2000,0.49,0.93\n",
       " line 2, column \"velocity\": 0.49 does not round to a whole number from 1 to 3500 ft/sec"},
      {"velocity_3501", "range,velocity,fall\n2000,3500.5,0.93\n",
       " line 2, column \"velocity\": 3500.5 does not round to a whole number from 1 to 3500 "
       "ft/sec"},
      {"velocity_huge", "range,velocity,fall\n2000,1e300,0.93\n",
       " line 2, column \"velocity\": 1e300 does not round to a whole number from 1 to 3500 "
       "ft/sec"},
      {"range_beyond_guns", "range,velocity,fall\n2000,2399,0.93\n10000000,1572,50.09\n",
       " line 3, column \"range\": 10000000 is beyond the ranges taken (0 to below 10000000 "
       "yards): no gun reaches so far"},
      {"range_beyond_single_precision", "range,velocity,fall\n1e39,2399,0.93\n",
       " line 2, column \"range\": 1e39 is beyond the ranges taken (0 to below 10000000 yards): "
       "no gun reaches so far"},
      {"ranges_one_in_single_precision",
       "range,velocity,fall\n1000000,2399,0.93\n1000000.01,2350,1.44\n",
       " line 3, column \"range\": 1000000.01 is too close to the range before it (1000000) to be "
       "told apart in single precision"},
      {"quote", "range,velocity,fall\n2000,2\"399,0.93\n",
       " line 2, column \"velocity\": a quote inside an unquoted cell (quote the whole cell and "
       "double the quotes inside it)"},
  };
  for (const auto& c : cases) {
    const std::string path = testing::write_file(std::string(c.name) + ".csv", c.text);
    // The case's name is part of the chart's path, so a chart written by one case cannot be taken
    // for another's.
    const std::string chart =
        nbl::testing::scratch_path(std::string("nblzone_fault_") + c.name + ".svg");
    // The rest of the command line has to stay valid, or another refusal could come before the
    // table's.
    const testing::Outcome o =
        testing::zone({"--range-table", path, "--belt", "12", "--deck", "5", "--svg", chart});
    EXPECT_EQ(o.status, kExitUsage) << c.name;
    EXPECT_EQ(o.out, "") << c.name;
    EXPECT_EQ(o.err, "nblzone: " + path + c.fault + "\n") << c.name;
    // Only the return value counts: stat gives 0 when the path exists, and st is not read.
    struct stat st;
    EXPECT_NE(::stat(chart.c_str(), &st), 0) << c.name << ": a chart was written";
  }
  // Ranges in the wrong unit, say: refused from ten million yards on; just
  // below, the limits are still refined every 10 yards.
  const std::string far =
      testing::write_file("far.csv", "range,velocity,fall\n2000,2399,0.93\n9999999,1572,50.09\n");
  // 9999999 is below 2^24, so single precision still holds it exactly.
  EXPECT_EQ(testing::zone({"--range-table", far, "--deck", "5", "--summary"}).status, kExitDone);

  const testing::Outcome missing =
      testing::zone({"--range-table", "/nonexistent/table.csv", "--deck", "5"});
  EXPECT_EQ(missing.status, kExitUsage);
  EXPECT_EQ(missing.err,
            "nblzone: cannot read /nonexistent/table.csv: No such file or directory\n");
}

TEST(ZoneRangeTable, OtherColumnsAreIgnoredAndVelocitiesRounded) {
  // The columns stand in another order than in the other tables, with CR LF line ends and a comma
  // inside a quoted cell. Splitting at that comma would shift the cells after it, and velocity
  // would read text.
  const std::string path = testing::write_file(
      "extra_columns.csv",
      "elevation,fall,note,velocity,range\r\n0.91,0.93,\"flat, close in\",2398.5,2000\r\n");
  const std::vector<testing::Row> rows =
      testing::zone_rows({"--range-table", path, "--belt", "12"});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("range"), "2000");
  // 2398.5 goes up to 2399; rounding halves to even would give 2398.
  EXPECT_EQ(rows[0].at("velocity"), "2399");
  EXPECT_EQ(rows[0].at("fall"), "0.93");
}

}  // namespace
}  // namespace nbl::zone
