// The zone on threads: the table in both forms, the summary and the chart are
// the same bytes for any --jobs, over ranges enough for many chunks of solved
// ranges, and the default plan agrees with them too.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "zone/zone_fixture.h"

namespace nbl::zone {
namespace {

using testing::Args;

// What one run of the tool gives: status, stdout, and the chart when asked for.
struct Written {
  int status = -1;
  std::string out, chart;
};

Written run(Args args, const std::string& jobs, bool chart) {
  if (!jobs.empty()) args.insert(args.end(), {"--jobs", jobs});
  ZoneEnvironment env;
  StringSink chart_sink;
  if (chart) {
    args.insert(args.end(), {"--svg", "zone.svg"});
    env.chart = &chart_sink;
  }
  StringSink out;
  std::ostringstream err;
  Written w;
  w.status = run_zone(args, out, err, env);
  EXPECT_EQ(err.str(), "");
  w.out = out.text();
  w.chart = chart_sink.text();
  return w;
}

TEST(ZoneThreads, TheSameBytesForAnyNumberOfThreads) {
  const std::string table = testing::small_table();
  const Args ships[] = {
      // The README's ship, a range every 10 yards: 3,801 ranges, 15 chunks.
      {"--range-table", table, "--diameter", "16", "--weight", "2700", "--belt", "12.2",
       "--belt-incline", "19", "--deck", "6", "--step", "10"},
      // A capped 8-inch shell against a thin belt, seen 30 degrees off the beam.
      {"--range-table",
       table,
       "--diameter",
       "8",
       "--weight",
       "260",
       "--cap",
       "12",
       "--cap-number",
       "2",
       "--intact",
       "--windscreen",
       "6",
       "--belt",
       "5.5",
       "--plan-angle",
       "30",
       "--deck",
       "2.5",
       "--step",
       "17"},
      // The deck alone.
      {"--range-table", table, "--diameter", "15", "--weight", "1900", "--deck", "4", "--step",
       "25"},
  };
  for (const Args& ship : ships) {
    for (const Args& form :
         {Args{}, Args{"--format", "jsonl"}, Args{"--crlf"}, Args{"--summary"}}) {
      Args args = ship;
      args.insert(args.end(), form.begin(), form.end());
      for (const bool chart : {false, true}) {
        if (chart && form.size() > 1) continue;  // one chart for both forms of the table
        const Written one = run(args, "1", chart);
        ASSERT_EQ(one.status, kExitDone);
        ASSERT_FALSE(one.out.empty());
        for (const char* jobs : {"2", "7", ""}) {
          const Written many = run(args, jobs, chart);
          EXPECT_EQ(many.status, kExitDone);
          EXPECT_TRUE(many.out == one.out) << "--jobs " << jobs << " " << ship[3];
          EXPECT_TRUE(many.chart == one.chart) << "--jobs " << jobs << " chart";
        }
      }
    }
  }
}

// A destination that takes some bytes, then fails as a full disk would.
class FailingSink : public OutputSink {
 public:
  explicit FailingSink(std::size_t room) : room_(room) {}
  void write(std::string_view bytes) override {
    if (bytes.size() > room_) throw OutputFailed(ENOSPC);
    room_ -= bytes.size();
  }

 private:
  std::size_t room_;
};

// An output that fails while the threads still have ranges to run stops them all: the status
// and the one line say so, and no thread is left behind.
TEST(ZoneThreads, AnOutputFailingMidwayStopsEveryThread) {
  const Args args = {"--range-table", testing::small_table(),
                     "--diameter",    "16",
                     "--weight",      "2700",
                     "--belt",        "12.2",
                     "--deck",        "6",
                     "--step",        "5",
                     "--jobs",        "4"};
  for (const std::size_t room : {std::size_t{0}, std::size_t{70000}}) {
    FailingSink out(room);
    std::ostringstream err;
    EXPECT_EQ(run_zone(args, out, err), kExitOutputFailed) << room;
    EXPECT_EQ(err.str().rfind("nblzone: cannot write the output: ", 0), 0u) << err.str();
  }
}

}  // namespace
}  // namespace nbl::zone
