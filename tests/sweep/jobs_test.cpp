// Sweeps on several threads: the table and the chart are the same bytes for
// every --jobs, and a refused value is the first in row order whichever thread
// meets it.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/output_sink.h"
#include "support/scratch_files.h"
#include "support/xml_check.h"
#include "sweep/cases_file.h"
#include "sweep/options.h"
#include "sweep/sweep.h"
#include "sweep/thread_plan.h"

namespace nbl::sweep {
namespace {

using Args = std::vector<std::string>;

struct Output {
  int status = -1;
  std::string table, chart, errors;
};

Output sweep_with_jobs(Args args, const std::string& jobs, bool chart) {
  const std::string path = nbl::testing::scratch_path("nbl_jobs_test_" + jobs + ".svg");
  args.insert(args.end(), {"--jobs", jobs});
  if (chart) args.insert(args.end(), {"--svg", path});
  StringSink out;
  std::ostringstream err;
  Output o;
  o.status = run_sweep(args, out, err);
  o.table = out.text();
  o.errors = err.str();
  if (chart) {
    std::ifstream file(path, std::ios::binary);
    o.chart.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    if (!o.chart.empty()) {
      EXPECT_EQ(nbl::testing::xml_fault(o.chart), "");
    }
  }
  return o;
}

TEST(SweepJobs, SameTableAndChartForEveryJobCount) {
  const struct {
    const char* name;
    Args args;
    bool chart;
  } cases[] = {
      {"map with every verdict",
       {"--thickness", "0.3", "--windscreen", "5.1", "--hood", "5.2", "--vary",
        "obliquity=0:80:0.8", "--vary", "velocity=25:3500:25"},
       true},
      {"curves through guarded points",
       {"--diameter", "6", "--weight", "130", "--thickness", "1.5", "--obliquity", "60", "--cap",
        "20", "--cap-number", "1", "--edge", "--vary", "edge-drop=-150:-1:0.01"},
       true},
      {"table alone, a last chunk in part",
       {"--vary", "thickness=0.01:18:0.01", "--vary", "obliquity=0:80:20"},
       false},
  };
  for (const auto& c : cases) {
    const Output one = sweep_with_jobs(c.args, "1", c.chart);
    ASSERT_EQ(one.status, kExitDone) << c.name << ": " << one.errors;
    EXPECT_GT(one.table.size(), 10000u * 30) << c.name << ": a sweep of 10000 points or more";
    EXPECT_EQ(one.chart.empty(), !c.chart) << c.name;
    for (const char* jobs : {"2", "3", "8", "64"}) {
      const Output many = sweep_with_jobs(c.args, jobs, c.chart);
      EXPECT_EQ(many.status, kExitDone) << c.name << ", --jobs " << jobs;
      EXPECT_TRUE(many.table == one.table) << c.name << ", --jobs " << jobs << ": table differs";
      EXPECT_TRUE(many.chart == one.chart) << c.name << ", --jobs " << jobs << ": chart differs";
    }
  }
}

TEST(SweepJobs, FirstRefusedPointInRowOrder) {
  const struct {
    Args args;
    std::string message;
  } cases[] = {
      // Every point from the 80001st on is refused, across many chunks.
      {{"--vary", "obliquity=0:85:0.001"},
       "nblsweep: --vary obliquity=0:85:0.001 at 80.001: refused (accepted: 0 to 80 degrees)\n"},
      // 18.001 inches is still 6 calibres after rounding.
      {{"--vary", "thickness=0.1:19:0.001", "--vary", "velocity=100:300:100"},
       "nblsweep: --vary thickness=0.1:19:0.001 at 18.002: refused"},
      // The second input refused in the first column, the first one later.
      {{"--vary", "obliquity=0:90:0.01", "--vary", "velocity=3000:3600:300"},
       "nblsweep: --vary velocity=3000:3600:300 at 3600: refused"},
  };
  for (const auto& c : cases) {
    for (const char* jobs : {"1", "2", "7"}) {
      const Output o = sweep_with_jobs(c.args, jobs, false);
      EXPECT_EQ(o.status, kExitUsage) << c.message << ", --jobs " << jobs;
      EXPECT_EQ(o.table, "") << c.message;
      EXPECT_EQ(o.errors.rfind(c.message, 0), 0u) << "--jobs " << jobs << ": " << o.errors;
      EXPECT_EQ(o.errors.find('\n'), o.errors.size() - 1) << o.errors;
    }
  }
}

// --jobs is never dropped: a small sweep takes it too, up to one thread a chunk.
TEST(SweepJobs, JobsGivenAreTakenAtAnySize) {
  const struct {
    Args args;
    std::size_t jobs;
  } cases[] = {
      {{"--vary", "velocity=1:5000:1"}, 1},                  // small: one thread
      {{"--vary", "velocity=1:5000:1", "--jobs", "3"}, 3},   // small, --jobs 3: three
      {{"--vary", "velocity=1:5000:1", "--jobs", "64"}, 5},  // five chunks: five threads
      {{"--vary", "velocity=1:20:1", "--jobs", "4"}, 1},     // one chunk: one thread
  };
  for (const auto& c : cases) {
    const Parsed parsed = parse_options(c.args);
    ASSERT_TRUE(parsed.request) << parsed.error;
    const Grid grid(*parsed.request, nullptr);
    EXPECT_EQ(thread_plan(*parsed.request, grid).jobs, c.jobs) << c.args.back();
  }
}

}  // namespace
}  // namespace nbl::sweep
