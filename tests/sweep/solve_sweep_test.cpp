// Solved sweeps through the tool itself: the refusals of --solve, the columns of a solved row
// on worked examples, the same rows for any number of threads, and random points whose
// answers the plain sweep confirms: TPEN penetrated and the next plate not (unless the limit
// itself is penetrated), TPENMAX penetrated, and the solved row's page values those of the
// plain row at TPEN.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "console/exit_status.h"
#include "dialog/entries.h"
#include "model/run_parameters.h"
#include "support/solve_points.h"
#include "support/sweep_runs.h"
#include "support/under_sanitizer.h"
#include "sweep/options.h"

namespace nbl::sweep {
namespace {

using testing::run_sweep_tool;
using testing::split;
using Args = std::vector<std::string>;

TEST(SolvedSweep, Refusals) {
  const struct {
    Args args;
    std::string says;
  } cases[] = {
      {{"--solve", "weight"}, "nblsweep: --solve weight: expected thickness or obliquity\n"},
      {{"--solve", "thickness", "--thickness", "1"},
       "nblsweep: --solve thickness and --thickness exclude each other: the thickness is what "
       "is solved for\n"},
      {{"--solve", "thickness", "--vary", "thickness=1:2:1"},
       "nblsweep: --solve thickness and --vary thickness exclude each other: the thickness is "
       "what is solved for\n"},
      {{"--obliquity", "30", "--solve", "obliquity"},
       "nblsweep: --solve obliquity and --obliquity exclude each other: the obliquity is what "
       "is solved for\n"},
      {{"--solve", "obliquity", "--vary", "obliquity=0:10:5"},
       "nblsweep: --solve obliquity and --vary obliquity exclude each other: the obliquity is "
       "what is solved for\n"},
      {{"--solve", "thickness", "--solve", "obliquity"}, "nblsweep: --solve is given twice\n"},
      {{"--solve"}, "nblsweep: --solve needs a value\n"},
      {{"--solve", "thickness", "--svg", "s.svg", "--vary", "obliquity=0:10:5", "--vary",
        "velocity=1000:2000:500"},
       "nblsweep: --svg with --solve needs one --vary input: the solved thickness is drawn "
       "against it\n"},
  };
  for (const auto& c : cases) {
    const testing::ToolRun run = run_sweep_tool(c.args);
    EXPECT_EQ(run.status, kExitUsage) << c.says;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.says);
  }
}

// The worked examples: a 3-inch, 15-lb shot with a 50 % hood and a 25 % windscreen.
TEST(SolvedSweep, ColumnsOfTheWorkedExamples) {
  const Args coverings = {"--windscreen", "25", "--hood", "50"};
  const auto with = [&coverings](Args more) {
    more.insert(more.begin(), coverings.begin(), coverings.end());
    return more;
  };
  const struct {
    Args args;
    std::string out;
  } cases[] = {
      // Plates of 0.002-0.088, 0.185, 0.188-0.189 and 0.191-1.549 inch penetrated at 1800.
      {with({"--velocity", "1800", "--solve", "thickness"}),
       "TPEN,T,TPENNEXT,TPENMAX,TPENGAPS,TPENLIMIT,NBLM79,NBLTRUE,NBLNF,PENMODE,VTN,VERDICT,"
       "KEDENSITY,ENERGYNBL,EX,DEF,VR\n"
       "0.088,0.088,0.185,1.549,3,0,104,104,,0,17.3077,nose-first,4088,,0,0,1797\n"},
      // Against 0.3 inch at 1200 ft/sec: 29.16 to 41.473 degrees, not 0: no run at OBPEN.
      {with({"--thickness", "0.3", "--vary", "velocity=1200:1200:1", "--solve", "obliquity"}),
       "velocity,OBPEN,OB,OBPENNEXT,OBPENMAX,OBPENGAPS,OBPENLIMIT,NBLM79,NBLTRUE,NBLNF,PENMODE,"
       "VTN,VERDICT,KEDENSITY,ENERGYNBL,EX,DEF,VR\n"
       "1200,,,29.16,41.473,0,0,,,,,,,,,,,\n"},
      // A user NBL of 100 ft/sec: the 6-calibre plate of a 0.2-inch shot is held as 5.99999 D.
      {{"--diameter", "0.2", "--user-nbl", "100", "--solve", "thickness"},
       "TPEN,T,TPENNEXT,TPENMAX,TPENGAPS,TPENLIMIT,NBLM79,NBLTRUE,NBLNF,PENMODE,VTN,VERDICT,"
       "KEDENSITY,ENERGYNBL,EX,DEF,VR\n"
       "1.2,1.199998,,1.2,0,1,89,100,,0,15,nose-first,61811,,0,0,1497\n"},
      // A drop of 150 % leaves a true NBL below 1 ft/sec from the edge effect's plate on.
      {{"--obliquity", "60", "--cap", "20", "--cap-number", "1", "--edge", "--edge-drop", "-150",
        "--solve", "thickness"},
       "TPEN,T,TPENNEXT,TPENMAX,TPENGAPS,TPENLIMIT,NBLM79,NBLTRUE,NBLNF,PENMODE,VTN,VERDICT,"
       "KEDENSITY,ENERGYNBL,EX,DEF,VR\n"
       ",,,,,,,,,,,guarded,,,,,\n"},
  };
  for (const auto& c : cases) {
    const testing::ToolRun run = run_sweep_tool(c.args);
    EXPECT_EQ(run.status, kExitDone) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
}

TEST(SolvedSweep, SameRowsForAnyNumberOfThreads) {
  const Args args = {"--windscreen",         "25",      "--hood",   "50", "--vary",
                     "velocity=500:3500:20", "--solve", "thickness"};
  Args one = args, four = args;
  one.insert(one.end(), {"--jobs", "1"});
  four.insert(four.end(), {"--jobs", "4"});
  const testing::ToolRun a = run_sweep_tool(one), b = run_sweep_tool(four);
  EXPECT_EQ(a.status, kExitDone);
  EXPECT_EQ(split(a.out, '\n').size(), 153u);
  EXPECT_EQ(a.out, b.out);
}

// The command line of a random point: every input the dialog asks, as typed.
Args point_args(const RunEntries& e) {
  RunParameters p;
  set_startup_values(p);
  const EntriesOutcome asked = apply_entries(e, p);
  Args args;
  for (const inputs::Input& o : inputs::kInputs) {
    if (!asked.was_asked(o.question)) continue;
    if (o.field() == nullptr) {
      if (e.yes(o.question)) args.push_back(std::string("--") + o.name);
    } else if (const std::optional<float> typed = e.typed(o.question)) {
      char text[32];
      std::snprintf(text, sizeof text, "%.9g", static_cast<double>(*typed));
      args.insert(args.end(), {std::string("--") + o.name, text});
    }
  }
  return args;
}

// The single row of a sweep without varied inputs, as cells.
std::vector<std::string> only_row(const Args& args) {
  const testing::ToolRun run = run_sweep_tool(args);
  EXPECT_EQ(run.status, kExitDone) << run.err;
  const std::vector<std::string> lines = split(run.out, '\n');
  EXPECT_EQ(lines.size(), 3u) << run.out;
  return lines.size() == 3 ? split(lines[1], ',') : std::vector<std::string>(17);
}

std::string thousandths_text(long long k) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%03lld", k / 1000, k % 1000);
  return text;
}

TEST(SolvedSweep, RandomAnswersConfirmedByThePlainSweep) {
#ifdef NBL_UNDER_SANITIZER
  const int points = 12;
#else
  const int points = 40;
#endif
  int confirmed = 0;
  for (const solve::SolvedInput input :
       {solve::SolvedInput::Thickness, solve::SolvedInput::Obliquity}) {
    const std::string name = input == solve::SolvedInput::Thickness ? "thickness" : "obliquity";
    for (int seed = 1; seed <= points; ++seed) {
      const Args point = point_args(testing::random_solve_point(seed, input).entries);
      Args solved = point;
      solved.insert(solved.end(), {"--solve", name});
      const std::vector<std::string> row = only_row(solved);
      ASSERT_EQ(row.size(), 17u);
      std::string trace = "seed " + std::to_string(seed) + ":";
      for (const std::string& a : solved) trace += " " + a;
      SCOPED_TRACE(trace);
      if (row[11] == "guarded") continue;
      // The plain sweep at a candidate, typed as i thousandths: its cells.
      const auto at = [&](long long k) {
        Args plain = point;
        plain.insert(plain.end(), {"--" + name, thousandths_text(k)});
        return only_row(plain);
      };
      const auto through = [](const std::vector<std::string>& cells) {
        return cells[5] == "base-first" || cells[5] == "nose-first";
      };
      const auto index = [](const std::string& cell) {
        return std::llround(std::stod(cell) * 1000);
      };
      const bool limit = row[5] == "1";
      if (!row[0].empty()) {
        const std::vector<std::string> at_pen = at(index(row[0]));
        EXPECT_TRUE(through(at_pen)) << "TPEN " << row[0];
        // The solved row's page values are the plain row's at TPEN.
        EXPECT_EQ(std::vector<std::string>(row.begin() + 6, row.end()), at_pen);
        if (!limit || row[0] != row[3]) {
          EXPECT_FALSE(through(at(index(row[0]) + 1))) << "after TPEN " << row[0];
        }
        ++confirmed;
      }
      if (!row[2].empty()) {
        EXPECT_TRUE(through(at(index(row[2])))) << "TPENNEXT " << row[2];
        EXPECT_FALSE(through(at(index(row[2]) - 1))) << "before TPENNEXT " << row[2];
      }
      if (!row[3].empty()) {
        EXPECT_TRUE(through(at(index(row[3])))) << "TPENMAX " << row[3];
        if (!limit) {
          EXPECT_FALSE(through(at(index(row[3]) + 1))) << "after TPENMAX " << row[3];
        }
      }
      EXPECT_EQ(row[3].empty(), row[0].empty() && row[2].empty());
    }
  }
  EXPECT_GT(confirmed, points / 2);
}

}  // namespace
}  // namespace nbl::sweep
