// Metric units: a run given in mm, kg and m/s is the same run as in inches,
// pounds and ft/sec, its NBLs and velocities the page's values in whole m/s
// and its KE density in whole J/cm^3; velocities are taken to the nearest
// whole ft/sec; refusals, headers and help name the metric units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "console/number_text.h"
#include "support/sweep_runs.h"
#include "sweep/sweep.h"

namespace nbl::sweep {
namespace {

using Args = std::vector<std::string>;

using testing::ToolRun;
ToolRun run_tool(const Args& args) { return testing::run_sweep_tool(args); }

using testing::split;

std::vector<std::vector<std::string>> table(const Args& args) {
  const ToolRun run = run_tool(args);
  EXPECT_EQ(run.status, kExitDone) << run.err;
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) rows.push_back(split(line, ','));
  return rows;
}

// The imperial cell in the metric column's unit, converted here on its own.
std::string converted(const std::string& cell, const std::string& metric_name) {
  if (cell.empty()) return cell;
  const auto ends = [&metric_name](const std::string& unit) {
    return metric_name.size() > unit.size() &&
           metric_name.compare(metric_name.size() - unit.size(), unit.size(), unit) == 0;
  };
  double factor = 1;
  if (ends("_m/s")) factor = 0.3048;
  if (ends("_J/cm^3")) factor = 1.3558179483314004 / 16.387064;  // ft-lbf per in^3
  if (factor == 1) return cell;
  return format_number(static_cast<float>(std::floor(std::stod(cell) * factor + 0.5)));
}

TEST(MetricUnits, MetricRunsEqualTheSameRunsInTheDialogsUnits) {
  const struct {
    const char* name;
    Args metric, imperial;
  } pairs[] = {
      {"start-up values", {}, {}},
      {"6-in capped shell at 60 degrees",
       {"--diameter", "152.4", "--weight", "58.967", "--thickness", "38.1", "--obliquity", "60",
        "--cap", "20", "--cap-number", "1", "--notched", "--intact", "--edge", "--velocity",
        "457.2"},
       {"--diameter", "6", "--weight", "130", "--thickness", "1.5", "--obliquity", "60", "--cap",
        "20", "--cap-number", "1", "--notched", "--intact", "--edge", "--velocity", "1500"}},
      {"16-in shell, user NBL",
       {"--diameter", "406.4", "--weight", "1224.6994", "--thickness", "330.2", "--user-nbl",
        "304.8", "--velocity", "609.6"},
       {"--diameter", "16", "--weight", "2700", "--thickness", "13", "--user-nbl", "1000",
        "--velocity", "2000"}},
      {"velocity varied across the base-first band",
       {"--thickness", "7.62", "--obliquity", "70", "--vary", "velocity=256.032:274.32:3.048"},
       {"--thickness", "0.3", "--obliquity", "70", "--vary", "velocity=840:900:10"}},
      {"thickness varied with a hood",
       {"--hood", "5.2", "--vary", "thickness=2.54:25.4:2.54", "--velocity", "304.8"},
       {"--hood", "5.2", "--vary", "thickness=0.1:1:0.1", "--velocity", "1000"}},
  };
  for (const auto& pair : pairs) {
    Args metric = pair.metric;
    metric.push_back("--metric");
    const auto m = table(metric), i = table(pair.imperial);
    ASSERT_EQ(m.size(), i.size()) << pair.name;
    // A varied input is as entered, in its own unit: the results follow it.
    const std::size_t varied =
        std::count(pair.metric.begin(), pair.metric.end(), std::string("--vary"));
    for (std::size_t r = 1; r < m.size(); ++r) {
      ASSERT_EQ(m[r].size(), i[r].size()) << pair.name;
      for (std::size_t c = varied; c < m[r].size(); ++c)
        EXPECT_EQ(m[r][c], converted(i[r][c], m[0][c]))
            << pair.name << ", row " << r << ", " << m[0][c];
    }
    // The run itself, as the dialog stored it, is the same run.
    metric.insert(metric.end(), {"--format", "jsonl"});
    Args imperial = pair.imperial;
    imperial.insert(imperial.end(), {"--format", "jsonl"});
    const std::string mj = run_tool(metric).out, ij = run_tool(imperial).out;
    for (const char* key : {"\"D\":", "\"WT\":", "\"T\":", "\"TD\":", "\"TDRAW\":", "\"VS\":",
                            "\"USERNBL\":", "\"PENWT\":"}) {
      const auto value = [key](const std::string& text) {
        const std::size_t at = text.find(key);
        return at == std::string::npos ? std::string("none")
                                       : text.substr(at, text.find(',', at) - at);
      };
      EXPECT_EQ(value(mj), value(ij)) << pair.name;
    }
  }
}

TEST(MetricUnits, HeadersAndEchoesNameTheUnits) {
  const auto rows = table({"--metric", "--vary", "diameter=76.2:152.4:76.2"});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], split("diameter_mm,NBLM79_m/s,NBLTRUE_m/s,NBLNF_m/s,PENMODE,VTN,VERDICT,"
                           "KEDENSITY_J/cm^3,ENERGYNBL_m/s,EX,DEF,VR_m/s",
                           ','));
  EXPECT_EQ(rows[1][0], "76.2");  // as entered
  const ToolRun json =
      run_tool({"--metric", "--diameter", "76.2", "--thickness", "76.25", "--format", "jsonl"});
  // 76.25 mm is 3.002 inches once rounded, printed as 76.3 mm.
  for (const char* part : {"\"T\":3.002,", "\"D_mm\":76.2,", "\"T_mm\":76.3,", "\"VS_m/s\":457,",
                           "\"USERNBL_m/s\":null,", "\"NBLTRUE_m/s\":"})
    EXPECT_NE(json.out.find(part), std::string::npos) << part << " in " << json.out;
}

// Each range a refusal gives in metric words: its ends accepted, just past
// them refused, and the message in the metric unit.
TEST(MetricUnits, VelocitiesToTheNearestWholeFtPerSecAndRangesInMetricWords) {
  const struct {
    Args args;
    bool accepted;
    const char* says;  // in the refusal
  } cases[] = {
      {{"--velocity", "457.35"}, true, ""},  // 1500.49 ft/sec: 1500
      {{"--velocity", "457.36"}, true, ""},  // 1500.52 ft/sec: 1501
      {{"--velocity", "0.1524"}, true, ""},
      {{"--velocity", "0.15"}, false, "about 0.1524 to 1066.952 m/s"},
      {{"--velocity", "1066.952"}, true, ""},
      {{"--velocity", "1066.96"},
       false,
       "m/s: once rounded to the nearest whole ft/sec, a whole number from 1 to 3500 ft/sec"},
      {{"--user-nbl", "1066.952"}, true, ""},
      {{"--user-nbl", "1066.96"}, false, "up to about 1066.952 m/s"},
      {{"--user-nbl", "0.1"}, true, ""},  // 0 ft/sec: none
      {{"--diameter", "0.0127"}, true, ""},
      {{"--diameter", "0.0126"}, false, "0.0127 mm or more"},
      {{"--weight", "2.267962E-06"}, true, ""},
      {{"--weight", "2.2E-06"}, false, "above 0 kg: 2.267962E-06 kg"},
      {{"--diameter", "152.4", "--thickness", "914.4"}, true, ""},
      {{"--diameter", "152.4", "--thickness", "914.5"},
       false,
       "of the 152.4-mm diameter: about 0.1524 to 914.4 mm"},
  };
  for (const auto& c : cases) {
    Args args = c.args;
    args.insert(args.end(), {"--metric", "--format", "jsonl"});
    const ToolRun run = run_tool(args);
    EXPECT_EQ(run.status, c.accepted ? kExitDone : kExitUsage) << args[1] << ": " << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << args[1] << ": " << run.err;
  }
  const auto vs = [](const char* mps) {
    const std::string out = run_tool({"--metric", "--velocity", mps, "--format", "jsonl"}).out;
    const std::size_t at = out.find("\"VS\":");
    return out.substr(at + 5, out.find(',', at) - at - 5);
  };
  EXPECT_EQ(vs("457.35"), "1500");
  EXPECT_EQ(vs("457.36"), "1501");
  EXPECT_EQ(vs("0.1524"), "1");
}

}  // namespace
}  // namespace nbl::sweep
