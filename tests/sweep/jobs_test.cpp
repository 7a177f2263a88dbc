// Sweeps on several threads: the table and the chart are the same bytes for
// every --jobs, a refused value is the first in row order whichever thread
// meets it, and the chunk queue under them hands results over in order,
// holds no more than its window and stops on a failure.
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
#include "sweep/ordered_chunks.h"
#include "sweep/sweep.h"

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

ChunkPlan plan(std::size_t chunks, std::size_t jobs, std::size_t window) {
  ChunkPlan p;
  p.chunks = chunks;
  p.jobs = jobs;
  p.window = window;
  return p;
}

// Work of uneven length, so that chunks finish out of order.
unsigned busy(std::size_t chunk) {
  unsigned x = 1;
  for (std::size_t i = 0; i < (chunk % 7) * 20000; ++i) x = x * 1664525u + 1013904223u;
  return x;
}

TEST(OrderedChunks, TakenInOrderWithinTheWindow) {
  for (std::size_t jobs : {1, 2, 5, 16}) {
    const ChunkPlan p = plan(300, jobs, 3 * jobs);
    std::vector<std::size_t> slot_chunk(p.window, 0);
    std::vector<unsigned> results(p.window, 0);
    std::atomic<int> computed{0};
    std::atomic<std::size_t> held{0}, most_held{0};
    std::vector<std::size_t> taken;
    run_ordered_chunks(
        p,
        [&](std::size_t k, std::size_t slot) {
          const std::size_t now = ++held;
          for (std::size_t m = most_held; now > m && !most_held.compare_exchange_weak(m, now);) {
          }
          results[slot] = busy(k);
          slot_chunk[slot] = k;
          ++computed;
        },
        [&](std::size_t k, std::size_t slot) {
          EXPECT_EQ(slot_chunk[slot], k);
          EXPECT_EQ(results[slot], busy(k));
          taken.push_back(k);
          --held;
          return true;
        });
    ASSERT_EQ(taken.size(), p.chunks) << jobs;
    for (std::size_t k = 0; k < taken.size(); ++k) EXPECT_EQ(taken[k], k) << jobs;
    EXPECT_EQ(computed, 300) << jobs;
    EXPECT_LE(most_held, p.window) << jobs;
  }
}

TEST(OrderedChunks, StopsWhenTakingSaysSoOrWorkFails) {
  for (std::size_t jobs : {1, 4}) {
    std::atomic<std::size_t> highest{0};
    std::vector<std::size_t> taken;
    run_ordered_chunks(
        plan(1000, jobs, 8),
        [&](std::size_t k, std::size_t) {
          for (std::size_t h = highest; k > h && !highest.compare_exchange_weak(h, k);) {
          }
        },
        [&](std::size_t k, std::size_t) {
          taken.push_back(k);
          return k < 5;
        });
    EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5})) << jobs;
    EXPECT_LT(highest, 5u + 8) << "nothing computed beyond the window, --jobs " << jobs;

    taken.clear();
    EXPECT_THROW(run_ordered_chunks(
                     plan(1000, jobs, 8),
                     [&](std::size_t k, std::size_t) {
                       if (k == 40) throw std::runtime_error("chunk 40");
                     },
                     [&](std::size_t k, std::size_t) {
                       taken.push_back(k);
                       return true;
                     }),
                 std::runtime_error);
    EXPECT_LE(taken.size(), 40u) << "no chunk taken past the failed one, --jobs " << jobs;

    EXPECT_THROW(run_ordered_chunks(
                     plan(1000, jobs, 8), [](std::size_t, std::size_t) {},
                     [](std::size_t k, std::size_t) -> bool {
                       if (k == 3) throw std::runtime_error("cannot write");
                       return true;
                     }),
                 std::runtime_error);
  }
}

}  // namespace
}  // namespace nbl::sweep
