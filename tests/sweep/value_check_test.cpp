// The check by value against the dialog's walk of every point: the same first
// refused point and question, the same questions asked overall and in each
// case, for the velocity inside and outside, refusals before it, at it and
// along the other input, in the first case and in a later one.
#include "sweep/value_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "points/run_points.h"
#include "support/scratch_files.h"
#include "sweep/cases_file.h"
#include "sweep/options.h"

namespace nbl::sweep {
namespace {

using Args = std::vector<std::string>;

// What walking every point in row order finds.
CheckedPoints walk_every_point(const Grid& grid, bool with_cases) {
  CheckedPoints out;
  if (with_cases) out.case_asked.assign(grid.case_count(), 0);
  const std::optional<points::RefusedPoint> refused = points::walk_points(
      grid.space(), 0, grid.size(),
      [&](std::size_t n, const points::PointWalk&, const EntriesOutcome& outcome) {
        out.asked |= outcome.asked;
        if (with_cases) out.case_asked[grid.case_index(n)] |= outcome.asked;
      });
  if (refused) {
    out.refused_point = refused->n;
    out.refused_question = refused->question;
  }
  return out;
}

TEST(ValueCheck, SameAsTheWalkOfEveryPoint) {
  const struct {
    Args args;
    const char* cases;  // a cases file's text, or nullptr
  } sweeps[] = {
      {{"--vary", "velocity=0:3600:100"}, nullptr},
      {{"--vary", "velocity=1:3500:100"}, nullptr},
      {{"--vary", "obliquity=0:90:5", "--vary", "velocity=3000:3600:300"}, nullptr},
      {{"--vary", "velocity=3000:3600:300", "--vary", "obliquity=0:90:5"}, nullptr},
      {{"--vary", "obliquity=70:90:1", "--vary", "velocity=3600:3700:100"}, nullptr},
      {{"--vary", "velocity=3600:3700:100", "--vary", "obliquity=70:90:1"}, nullptr},
      {{"--vary", "velocity=1:3500:50", "--vary", "obliquity=81:90:1"}, nullptr},
      {{"--vary", "velocity=3400:3500:50", "--vary", "windscreen=0:3:1", "--windscreen-mult", "2"},
       nullptr},
      {{"--vary", "windscreen=0:3:1", "--windscreen-mult", "0.001", "--vary", "velocity=1:9:4"},
       nullptr},
      {{"--windscreen-mult", "2", "--vary", "velocity=1:10:1"}, nullptr},
      {{"--vary", "thickness=17:19:0.5", "--vary", "velocity=100:300:100"}, nullptr},
      {{"--solve", "thickness", "--vary", "diameter=1:20:1", "--vary", "velocity=500:3000:500"},
       nullptr},
      // A case refused before the velocity, after a case that passes; a
      // case whose own cells are never asked.
      {{"--vary", "obliquity=0:60:30", "--vary", "velocity=3400:3500:100"},
       "case,thickness\nthin,1\nthick,19\n"},
      {{"--vary", "velocity=3400:3500:100", "--vary", "obliquity=0:60:30"},
       "case,windscreen,windscreen-mult\nplain,0,\nscreen,3,2\n"},
      {{"--vary", "velocity=3400:3600:100"}, "case,diameter\na,3\nb,4\n"},
  };
  for (const auto& s : sweeps) {
    Args args = s.args;
    const std::string path = nbl::testing::scratch_path("nbl_value_check_cases.csv");
    if (s.cases) {
      nbl::testing::write_bytes(path, s.cases);
      args.insert(args.end(), {"--cases", path});
    }
    const Parsed parsed = parse_options(args);
    ASSERT_TRUE(parsed.request) << parsed.error;
    const SweepRequest& r = *parsed.request;
    std::optional<CasesFile> file;
    if (s.cases) {
      CasesRead read = read_cases(path, r);
      ASSERT_TRUE(read.file) << read.error;
      file = std::move(read.file);
    }
    const Grid grid(r, file ? &*file : nullptr);
    const std::string name = s.args[1] + (s.args.size() > 3 ? " " + s.args[3] : "");
    const std::optional<CheckedPoints> by_value = check_by_value(grid);
    ASSERT_TRUE(by_value) << name;
    const CheckedPoints walked = walk_every_point(grid, s.cases != nullptr);
    EXPECT_EQ(by_value->refused_point, walked.refused_point) << name;
    if (walked.refused_point) {
      EXPECT_EQ(by_value->refused_question, walked.refused_question) << name;
    } else {
      EXPECT_EQ(by_value->asked, walked.asked) << name;
      EXPECT_EQ(by_value->case_asked, walked.case_asked) << name;
    }
  }
}

TEST(ValueCheck, OtherSweepsWalkEveryPoint) {
  for (const Args& args : {Args{"--vary", "obliquity=0:80:1"},
                           Args{"--vary", "thickness=1:2:1", "--vary", "obliquity=0:80:1"}}) {
    const Parsed parsed = parse_options(args);
    ASSERT_TRUE(parsed.request) << parsed.error;
    EXPECT_FALSE(check_by_value(Grid(*parsed.request, nullptr))) << args[1];
  }
}

}  // namespace
}  // namespace nbl::sweep
