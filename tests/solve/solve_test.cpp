// The inverse questions: the thickest plate and the greatest obliquity the shell goes through.
// Worked examples, the candidates the dialog accepts, and the bisection against the scan of
// every candidate on random runs.
#include "solve/solve.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "console/text_to_number.h"
#include "model/model.h"
#include "solve/profile.h"
#include "support/filled_tables.h"
#include "support/solve_checks.h"
#include "support/solve_points.h"
#include "support/under_sanitizer.h"

namespace nbl::solve {
namespace {

using testing::filled_tables;
using Q = Question;
using Typed = std::initializer_list<std::pair<Q, float>>;

RunEntries entries(Typed typed, std::initializer_list<Q> yes = {}) {
  RunEntries e;
  for (const auto& [q, v] : typed) e.type(q, v);
  for (Q q : yes) e.answer(q, true);
  return e;
}

// The record the dialog holds after these answers on the start-up values.
RunParameters held(const RunEntries& e) {
  RunParameters p;
  set_startup_values(p);
  EXPECT_FALSE(apply_entries(e, p).refused);
  return p;
}

// Candidate i of a random run as the sweep derives it: the answers with the candidate typed,
// on the start-up values, then the model and the page.
CandidateRun sweeps_run(const testing::SolvePoint& point, SolvedInput input, std::int64_t i) {
  RunEntries typed = point.entries;
  typed.type(solved_question(input), CandidateGrid::typed(i));
  CandidateRun r;
  r.index = i;
  r.params = held(typed);
  run_model(filled_tables(), r.params, r.model);
  r.page = compute_page_values(r.params, r.model);
  return r;
}

// Stretches in thousandths, as the examples give them.
std::vector<Stretch> stretches(std::initializer_list<std::pair<double, double>> ranges) {
  std::vector<Stretch> s;
  for (const auto& [from, to] : ranges)
    s.push_back(
        {static_cast<std::int64_t>(from * 1000 + 0.5), static_cast<std::int64_t>(to * 1000 + 0.5)});
  return s;
}

std::string describe(const PenetrationProfile& p) {
  if (p.guarded) return "guarded";
  std::string text;
  for (const Stretch& s : p.through)
    text += " " + std::to_string(s.first) + "-" + std::to_string(s.last);
  return text.empty() ? "none" : text;
}

struct Expected {
  std::optional<float> pen, next, max;
  int gaps;
  bool limit;
};

void expect_solution(const Solution& s, const Expected& e) {
  const auto typed = [](const std::optional<SolvedValue>& v) {
    return v ? std::optional<float>(v->typed) : std::nullopt;
  };
  EXPECT_FALSE(s.guarded);
  EXPECT_EQ(typed(s.pen), e.pen);
  EXPECT_EQ(typed(s.next), e.next);
  EXPECT_EQ(typed(s.max), e.max);
  EXPECT_EQ(s.gaps, e.gaps);
  EXPECT_EQ(s.limit, e.limit);
  EXPECT_EQ(s.at_pen.has_value(), s.pen.has_value());
}

// A 3-inch, 15-lb shot with a 50 % hood and a 25 % windscreen at 0 degrees and 1800 ft/sec.
// Under 0.03 calibre (up to 0.088 inch) the plate leaves the windscreen intact and no covering
// counts; from there the coverings raise the NBL about elevenfold. The hood's share falls at
// each step of T/D (rounded to 0.001 calibre: every third candidate) while the bare NBL rises
// with every candidate, so the true NBL saws across 1800 ft/sec before it stays below it from
// 0.191 inch, until the plate's rise takes it past 1800 again at 1.550 inch: four stretches.
TEST(Solve, ThicknessWithHoodAndWindscreenHasGaps) {
  const RunParameters p = held(entries({{Q::WSPCT, 25}, {Q::HOODPCT, 50}, {Q::VS, 1800}}));
  const Candidates c(filled_tables(), p, SolvedInput::Thickness);
  EXPECT_EQ(c.grid().first, 2);  // 0.001 inch is under 0.001 calibre
  EXPECT_EQ(c.grid().last, 18000);
  const auto expected = stretches({{0.002, 0.088}, {0.185, 0.185}, {0.188, 0.189}, {0.191, 1.549}});
  for (const PenetrationProfile& profile : {scan_profile(c), bisect_profile(c)}) {
    EXPECT_FALSE(profile.guarded);
    EXPECT_EQ(profile.through, expected) << describe(profile);
  }
  expect_solution(solve_by_scan(filled_tables(), p, SolvedInput::Thickness),
                  {0.088f, 0.185f, 1.549f, 3, false});
  const Solution s = solve(filled_tables(), p, SolvedInput::Thickness);
  expect_solution(s, {0.088f, 0.185f, 1.549f, 3, false});
  EXPECT_EQ(s.pen->used, 0.088f);
  EXPECT_EQ(s.at_pen->params.T, 0.088f);
  EXPECT_EQ(s.at_pen->page.verdict, Verdict::NoseFirst);
}

// The same shot against a 0.3-inch plate at 1200 ft/sec: stopped below 29.16 degrees, through
// up to 41.473, stopped again from there to 80.
TEST(Solve, ObliquityWithHoodAndWindscreen) {
  const RunParameters p =
      held(entries({{Q::T, 0.3f}, {Q::WSPCT, 25}, {Q::HOODPCT, 50}, {Q::VS, 1200}}));
  const Candidates c(filled_tables(), p, SolvedInput::Obliquity);
  EXPECT_EQ(c.grid().first, 0);
  EXPECT_EQ(c.grid().last, 80000);
  for (const PenetrationProfile& profile : {scan_profile(c), bisect_profile(c)})
    EXPECT_EQ(profile.through, stretches({{29.16, 41.473}})) << describe(profile);
  const Solution s = solve(filled_tables(), p, SolvedInput::Obliquity);
  expect_solution(s, {std::nullopt, 29.16f, 41.473f, 0, false});
}

// A covering that gives way at a plate thickness lowers the NBL there by a step: a narrow
// stretch of plates penetrated just beyond it, between plates that stop the shot on both
// sides within one thickness band and one covering column.
TEST(Solve, StepsOfTheCoveringsOpenNarrowStretches) {
  struct Case {
    const char* name;
    RunEntries entries;
    std::vector<Stretch> through;
  };
  const Case cases[] = {
      // From 0.25 calibre at 60 degrees the cap edge effect drops the NBL by 12 %.
      {"cap edge effect",
       entries({{Q::OB, 60}, {Q::CAPPCT, 20}, {Q::CAPNUM, 1}, {Q::VS, 1100}}, {Q::EDGE}),
       stretches({{0.002, 0.661}, {0.749, 0.756}})},
      // From 0.44 calibre at 55 degrees the cap shatters, and the intact effect (+8.2 %) goes.
      {"cap shattered",
       entries({{Q::OB, 55}, {Q::CAPPCT, 20}, {Q::CAPNUM, 1}, {Q::VS, 1720}}, {Q::INTACT}),
       stretches({{0.002, 1.213}, {1.319, 1.327}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Candidates candidates(filled_tables(), held(c.entries), SolvedInput::Thickness);
    for (const PenetrationProfile& profile : {scan_profile(candidates), bisect_profile(candidates)})
      EXPECT_EQ(profile.through, c.through) << describe(profile);
  }
}

// A user NBL of 100 ft/sec goes through everything: the limits are the answers, typed as
// 6 calibres and 80 degrees, held as 5.99999 D and 79.9999.
TEST(Solve, LimitPenetratedIsHeldAsTheDialogHoldsIt) {
  const RunParameters p = held(entries({{Q::USERNBL, 100}}));
  const Solution t = solve(filled_tables(), p, SolvedInput::Thickness);
  expect_solution(t, {18.0f, std::nullopt, 18.0f, 0, true});
  EXPECT_EQ(t.pen->used, 17.99997f);
  EXPECT_EQ(t.max->used, 17.99997f);
  const Solution ob = solve(filled_tables(), p, SolvedInput::Obliquity);
  expect_solution(ob, {80.0f, std::nullopt, 80.0f, 0, true});
  EXPECT_EQ(ob.pen->used, 79.9999f);
}

// Runs with nothing to find, and runs whose pages stop early.
TEST(Solve, NothingPenetratedAndGuardedPages) {
  struct Case {
    const char* name;
    RunEntries entries;
    SolvedInput input;
    bool guarded;
  };
  const Case cases[] = {
      // 1500 ft/sec needs 1583 against 3 inches at normal, more at any obliquity.
      {"3-inch plate at 1500 ft/sec", entries({{Q::T, 3}}), SolvedInput::Obliquity, false},
      // A true NBL far above 3500 ft/sec at every plate: "impossible", and a KE density too
      // large to compute, which leaves the verdict on the page.
      {"quality 1e35", entries({{Q::QUAL, 1e35f}}), SolvedInput::Thickness, false},
      // From the edge effect's minimum thickness on, a drop of 150 % leaves a true NBL below
      // 1 ft/sec: the page stops before its verdict.
      {"edge drop -150 % at 60 degrees",
       entries({{Q::OB, 60}, {Q::CAPPCT, 20}, {Q::CAPNUM, 1}, {Q::EDGEDROP, -150}}, {Q::EDGE}),
       SolvedInput::Thickness, true},
      {"edge drop -150 % against 1 inch",
       entries({{Q::T, 1}, {Q::CAPPCT, 20}, {Q::CAPNUM, 1}, {Q::EDGEDROP, -150}}, {Q::EDGE}),
       SolvedInput::Obliquity, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunParameters p = held(c.entries);
    const Candidates candidates(filled_tables(), p, c.input);
    EXPECT_EQ(scan_profile(candidates), bisect_profile(candidates));
    const Solution s = solve(filled_tables(), p, c.input);
    EXPECT_EQ(s.guarded, c.guarded);
    EXPECT_FALSE(s.pen || s.next || s.max || s.at_pen || s.limit);
    EXPECT_EQ(s.gaps, 0);
  }
}

// The run a candidate gets from the held record is the run the sweep derives from the same
// answers with the candidate typed, on the start-up values: bit for bit.
TEST(Solve, CandidateOfTheHeldRunIsTheSweepsRun) {
  for (const SolvedInput input : {SolvedInput::Thickness, SolvedInput::Obliquity}) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      const testing::SolvePoint point = testing::random_solve_point(seed, input);
      const Candidates c(filled_tables(), point.held, input);
      const std::int64_t i =
          c.grid().first + static_cast<std::int64_t>(seed * 7919) % c.grid().size();
      const RunParameters fresh = sweeps_run(point, input, i).params;
      const RunParameters again = c.run(i).params;
      EXPECT_EQ(std::memcmp(&fresh, &again, sizeof fresh), 0) << "seed " << seed;
    }
  }
}

// The typed value of a candidate is what its decimal text reads back as.
TEST(Solve, CandidateTypedAsItsDecimalText) {
  for (std::int64_t i : {1, 2, 88, 185, 1549, 29160, 41473, 79999, 80000, 95992, 96000, 108000}) {
    const std::string text =
        std::to_string(i / 1000) + "." + std::to_string(1000 + i % 1000).substr(1);
    EXPECT_EQ(CandidateGrid::typed(i), static_cast<float>(text_to_number(text))) << text;
  }
}

// The first and the last candidates of a thickness solve by diameter: from the thinnest plate
// the dialog accepts (0.001 calibre after rounding) to 6 calibres.
TEST(Solve, ThicknessCandidatesFollowTheDiameter) {
  struct Case {
    float D;
    std::int64_t first, last;
  };
  const Case cases[] = {
      {0.001f, 1, 6}, {0.5f, 1, 3000}, {3, 2, 18000}, {16, 8, 96000}, {16.001f, 9, 96006}};
  for (const Case& c : cases) {
    const Candidates candidates(filled_tables(), held(entries({{Q::D, c.D}})),
                                SolvedInput::Thickness);
    EXPECT_EQ(candidates.grid().first, c.first) << c.D;
    EXPECT_EQ(candidates.grid().last, c.last) << c.D;
  }
}

// Random runs compared in the test run, for each input; make solve-proof compares thousands.
#ifdef NBL_UNDER_SANITIZER
constexpr int kComparedRuns = 32;
#else
constexpr int kComparedRuns = 96;
#endif
// Separate tests, so that CTest spreads them over the cores.
constexpr int kShards = 4;

}  // namespace

// Test names and messages say which input is solved.
void PrintTo(SolvedInput input, std::ostream* out) {
  *out << (input == SolvedInput::Thickness ? "thickness" : "obliquity");
}

namespace {

// The reference scan and the bisection give the same stretches on random runs of every
// covering, diameter and obliquity; and over every candidate of those runs, what the bisection
// rests on holds in each piece of the model (support/solve_checks.h).
class ScanAgainstBisection : public ::testing::TestWithParam<std::tuple<SolvedInput, int>> {};

TEST_P(ScanAgainstBisection, SameStretches) {
  const auto [input, shard] = GetParam();
  std::int64_t pairs_settled = 0;
  for (int n = shard; n < kComparedRuns; n += kShards) {
    const std::uint64_t seed = 1000 + n;
    SCOPED_TRACE("seed " + std::to_string(seed));
    const testing::SolvePoint point = testing::random_solve_point(seed, input);
    const Candidates c(filled_tables(), point.held, input);
    const testing::PieceFindings f = testing::check_pieces(c, seed, 2000);
    const PenetrationProfile bisection = bisect_profile(c);
    EXPECT_EQ(f.scan, bisection) << "scan" << describe(f.scan) << ", bisection"
                                 << describe(bisection);
    EXPECT_LT(f.bare_stray, 1e-6);  // a tenth of the bounds' margin
    EXPECT_LT(f.effect_stray, 1e-6);
    EXPECT_EQ(f.settled_wrongly, 0);
    pairs_settled += f.pairs_settled;
  }
  EXPECT_GT(pairs_settled, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Solve, ScanAgainstBisection,
    ::testing::Combine(::testing::Values(SolvedInput::Thickness, SolvedInput::Obliquity),
                       ::testing::Range(0, kShards)),
    [](const auto& info) {
      const char* input =
          std::get<0>(info.param) == SolvedInput::Thickness ? "Thickness" : "Obliquity";
      return std::string(input) + "Shard" + std::to_string(std::get<1>(info.param));
    });

// On random runs, checked with runs of the answers as the sweep derives them: TPEN is
// penetrated and the candidate after it is not (unless TPEN is the limit); TPENNEXT and
// TPENMAX are penetrated, the candidate before TPENNEXT is not, nor the one after TPENMAX.
TEST(Solve, AnswersHoldOnTheirNeighbours) {
  for (const SolvedInput input : {SolvedInput::Thickness, SolvedInput::Obliquity}) {
    for (std::uint64_t seed = 5000; seed < 5300; ++seed) {
      SCOPED_TRACE(seed);
      const testing::SolvePoint point = testing::random_solve_point(seed, input);
      const Candidates c(filled_tables(), point.held, input);
      const auto verdict = [&](std::int64_t i) { return sweeps_run(point, input, i).page.verdict; };
      const auto index = [](const SolvedValue& v) {
        return static_cast<std::int64_t>(static_cast<double>(v.typed) * 1000 + 0.5);
      };
      const Solution s = solve(filled_tables(), point.held, input);
      if (s.guarded) continue;
      if (s.pen) {
        EXPECT_TRUE(penetrated(verdict(index(*s.pen))));
        EXPECT_EQ(s.at_pen->page.verdict, verdict(index(*s.pen)));
        if (index(*s.pen) < c.grid().last) {
          EXPECT_FALSE(penetrated(verdict(index(*s.pen) + 1)));
        }
      } else {
        EXPECT_FALSE(penetrated(verdict(c.grid().first)));
      }
      if (s.next) {
        EXPECT_TRUE(penetrated(verdict(index(*s.next))));
        EXPECT_FALSE(penetrated(verdict(index(*s.next) - 1)));
      }
      if (s.max) {
        EXPECT_TRUE(penetrated(verdict(index(*s.max))));
        EXPECT_EQ(s.limit, index(*s.max) == c.grid().last);
        if (!s.limit) {
          EXPECT_FALSE(penetrated(verdict(index(*s.max) + 1)));
        }
      }
    }
  }
}

}  // namespace
}  // namespace nbl::solve

namespace nbl::solve {
namespace {

// Solved in turn with one warm start, each point of a sweep or a zone table gives the answer
// of the scan of every candidate (make solve-proof compares thousands).
void expect_warm_as_scan(const std::vector<RunParameters>& held, SolvedInput input) {
  WarmStart warm;
  for (std::size_t k = 0; k < held.size(); ++k) {
    const Candidates c(filled_tables(), held[k], input);
    const PenetrationProfile warmed = bisect_profile(c, &warm);
    const PenetrationProfile scan = scan_profile(c);
    EXPECT_EQ(warmed, scan) << "point " << k << ": scan" << describe(scan) << ", warm"
                            << describe(warmed);
  }
}

#ifdef NBL_UNDER_SANITIZER
constexpr int kWarmSweeps = 2;
#else
constexpr int kWarmSweeps = 6;
#endif

TEST(SolveWarm, AlongSweepsOfEveryInputAndZoneTablesAsTheScan) {
  for (int n = 0; n < kWarmSweeps; ++n) {
    const std::uint64_t seed = 8000 + n;
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (const SolvedInput input : {SolvedInput::Thickness, SolvedInput::Obliquity})
      expect_warm_as_scan(testing::random_solve_sweep(seed, input, 8).held, input);
    expect_warm_as_scan(testing::random_zone_path(seed, 8), SolvedInput::Thickness);
  }
}

// The README's shot along the velocity, where the stretches saw across the thin plates and the
// thick stretch opens at about 2,120 ft/sec, and the same obliquities: warm, the same answers as
// from scratch at every point, from fewer runs.
TEST(SolveWarm, AlongTheVelocityTheSameAnswersFromFewerRuns) {
  for (const SolvedInput input : {SolvedInput::Thickness, SolvedInput::Obliquity}) {
    WarmStart warm;
    std::int64_t warm_runs = 0, cold_runs = 0;
    for (float VS = 1000; VS <= 3500; VS += 25) {
      RunEntries e = entries({{Q::WSPCT, 25}, {Q::HOODPCT, 50}, {Q::VS, VS}});
      if (input == SolvedInput::Obliquity) e.type(Q::T, 0.3f);
      const Candidates c(filled_tables(), held(e), input);
      const PenetrationProfile warmed = bisect_profile(c, &warm);
      const PenetrationProfile cold = bisect_profile(c);
      EXPECT_EQ(warmed, cold) << VS << ": from scratch" << describe(cold) << ", warm"
                              << describe(warmed);
      warm_runs += warmed.runs;
      cold_runs += cold.runs;
    }
    if (input == SolvedInput::Thickness) {
      EXPECT_LT(warm_runs, cold_runs);
    }
  }
}

}  // namespace
}  // namespace nbl::solve
