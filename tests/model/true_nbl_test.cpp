// The true NBL with the covering and edge effects, the user baseline, and the nose-first NBL of
// thin plates at high obliquity.
#include <gtest/gtest.h>

#include "model/model.h"
#include "model/model_case.h"
#include "model/rounding.h"
#include "support/case_names.h"

namespace nbl {
namespace {

// Filled on the first call and then shared by the tests in this file, which see the tables as
// const.
const CoefficientTables& tables() {
  static const CoefficientTables filled = test::filled_tables();
  return filled;
}

// The non-const reference cannot bind to a temporary, so callers name their parameters before
// running them.
ModelResults run(RunParameters& p) {
  ModelResults results;
  run_model(tables(), p, results);
  return results;
}

TEST(TrueNblTest, StartUpInputs) {
  RunParameters p = test::plate_case(3, 15, 3, 0);
  const ModelResults r = run(p);
  EXPECT_NEAR(r.NBLTRUERAW, 1583.06f, 0.005f);
  // Exact equality shows that with no covering and no user NBL nothing is applied to the baseline,
  // not even a factor that rounds to 1.
  EXPECT_EQ(r.NBLTRUERAW, r.NBLM79RAW);
  EXPECT_EQ(r.NBLM79, 1583);
  EXPECT_EQ(r.NBLTRUE, 1583);
  EXPECT_EQ(r.NBLNF, 1583);
}

// The base-first zone, 3-inch 15-lb shot ----------------------------------------------------------

struct ZoneCase {
  const char* name;
  float T, OB, WSPCT;
  float NBLTRUE, NBLNF;
};

void PrintTo(const ZoneCase& c, std::ostream* os) {
  using testing::shortest;
  *os << "T " << shortest(c.T) << ", OB " << shortest(c.OB) << ", WSPCT " << shortest(c.WSPCT)
      << "; NBLTRUE " << shortest(c.NBLTRUE) << ", NBLNF " << shortest(c.NBLNF);
}

class NoseFirstNblTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(NoseFirstNblTest, MatchesTheWorkedExample) {
  const ZoneCase c = GetParam();
  RunEntries e = test::plate_entries(3, 15, c.T, c.OB);
  e.type(Question::WSPCT, c.WSPCT);
  // The windscreen is typed as an entry before derive, so anything derived from it agrees with it.
  RunParameters p = test::derive(e);
  const ModelResults r = run(p);
  EXPECT_EQ(r.NBLTRUE, c.NBLTRUE);
  EXPECT_EQ(r.NBLNF, c.NBLNF);
  EXPECT_GE(r.NBLNF, r.NBLTRUE);
}

// The zone's edges are tested from both sides: 0.749 / 3 is just under a quarter calibre and still
// parts the limits by 1 ft/sec, while 0.75 / 3 = 0.25 leaves them equal. The windscreen raises
// both limits by the same 3.8 %, 849 to 881 and 862 to 895.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, NoseFirstNblTest,
    ::testing::Values(ZoneCase{"TenthCalibreAt70", 0.3f, 70, 0, 849, 862},
                      ZoneCase{"TenthCalibreAt67_5IsOutside", 0.3f, 67.5f, 0, 779, 779},
                      ZoneCase{"TwentiethCalibreAt75", 0.15f, 75, 0, 686, 755},
                      ZoneCase{"TenthCalibreAtTheTop", 0.3f, 79.9999f, 0, 1300, 1550},
                      ZoneCase{"JustBelowQuarterCalibre", 0.749f, 70, 0, 1840, 1841},
                      ZoneCase{"QuarterCalibreIsOutside", 0.75f, 70, 0, 1843, 1843},
                      ZoneCase{"NearlyThePeakAt66", 0.301f, 66, 0, 735, 735},
                      ZoneCase{"WindscreenRaisesBoth", 0.3f, 70, 5.1f, 881, 895}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected blends move from the peak towards the run's coefficient by 4 * T/D. At T/D 0.1 that
// is 0.4: 1.232 - 0.4 * (1.232 - 1.2) = 1.2192. The nose-first NBL follows the ratio, 848.69 *
// 1.2192 / 1.2 = 862.3. At a quarter calibre the share reaches 1, so the two limits meet there
// without a jump.
TEST(NoseFirstNblDetailTest, BlendRunsFromThePeakToTheRunsCoefficient) {
  struct Blend {
    float T, OB, PEAKCOEF, OBCOEF, BLENDCOEF;
  };
  for (const Blend b :
       {Blend{0.3f, 70, 1.232f, 1.2f, 1.2192f}, Blend{0.15f, 75, 1.414f, 1.255f, 1.3822f},
        Blend{0.3f, 79.9999f, 1.232f, 0.933f, 1.1124f}}) {
    RunParameters p = test::plate_case(3, 15, b.T, b.OB);
    const ModelResults r = run(p);
    EXPECT_NEAR(r.PEAKCOEF, b.PEAKCOEF, 5e-5f) << b.T << " at " << b.OB;
    EXPECT_NEAR(r.OBCOEF, b.OBCOEF, 5e-5f) << b.T << " at " << b.OB;
    EXPECT_NEAR(r.BLENDCOEF, b.BLENDCOEF, 5e-5f) << b.T << " at " << b.OB;
  }
}

TEST(NoseFirstNblDetailTest, TenthCalibreAt70IsInTheZoneByTheThinPlateTest) {
  RunParameters p = test::plate_case(3, 15, 0.3f, 70);
  const ModelResults r = run(p);
  EXPECT_NEAR(r.NBLTRUERAW, 848.69f, 0.005f);
  // T/D is 0.3 / 3 = 0.1, which must land on row 2 with weight 0. Rounding to just below it would
  // choose the row before, with a weight near 1.
  EXPECT_EQ(r.TDROW, 2);
  EXPECT_EQ(r.TDWEIGHT, 0);
}

TEST(NoseFirstNblDetailTest, OutsideTheZoneAt65Degrees) {
  RunParameters p = test::plate_case(3, 15, 0.301f, 65);
  const ModelResults r = run(p);
  EXPECT_EQ(r.NBLNF, r.NBLTRUE);
  // The raw values must be equal as well, since equal rounded ones could hide a small difference.
  EXPECT_EQ(r.NBLNFRAW, r.NBLTRUERAW);
}

// User baseline ----------------------------------------------------------------------------------

TEST(TrueNblTest, UserNblReplacesTheBaselineButNotTheM79Value) {
  RunEntries e = test::plate_entries(3, 15, 0.3f, 70);
  e.type(Question::USERNBL, 1000);
  RunParameters p = test::derive(e);
  const ModelResults r = run(p);
  EXPECT_EQ(r.NBLBASE, 1000);
  EXPECT_EQ(r.NBLTRUE, 1000);
  EXPECT_EQ(r.NBLM79, 849);
  EXPECT_EQ(r.PENMODE, 0);  // always nose-first: no nose-first limit
}

// Cap and edge effect: 6-inch 130-lb shot, 0.25 calibre at 60 degrees, intact cap 1 of 20 % ------

RunParameters intact_cap_with_edge_effect(float USERNBL) {
  // The plate is 1.5 / 6 = 0.25 calibre. A USERNBL of 0 stands for no user baseline, so the M79
  // value is used.
  RunEntries e = test::plate_entries(6, 130, 1.5f, 60);
  test::add_cap(e, 20, 1);
  e.answer(Question::INTACT, true);
  e.answer(Question::EDGE, true);
  e.type(Question::USERNBL, USERNBL);
  return test::derive(e);
}

TEST(TrueNblTest, EdgeEffectLowersByItsPercentage) {
  RunParameters p = intact_cap_with_edge_effect(0);
  // Without the edge hit the figures below would describe another case, so the test stops here if
  // derive did not set it.
  ASSERT_EQ(p.EDGEHIT, 1);
  const ModelResults r = run(p);
  // The cap effect of 0.07 is still worked out, but it does not raise the result: 1.07 times the
  // baseline would be about 1256, not 1115.
  EXPECT_NEAR(r.CAPEFFECT, 0.07f, 5e-7f);
  EXPECT_NEAR(r.NBLM79RAW, 1174.09f, 0.005f);
  EXPECT_NEAR(r.NBLTRUERAW, 1115.38f, 0.005f);  // 0.95 of the baseline
  EXPECT_EQ(r.NBLTRUE, 1115);
}

TEST(TrueNblTest, EffectsApplyToAUserNbl) {
  RunParameters p = intact_cap_with_edge_effect(1000);
  const ModelResults r = run(p);
  // The same 5 % comes off the user's value, 1000 * 0.95 = 950, while NBLM79 stays the model's own
  // figure.
  EXPECT_EQ(r.NBLTRUE, 950);
  EXPECT_EQ(r.NBLM79, R(r.NBLM79RAW, 1));
}

}  // namespace
}  // namespace nbl
