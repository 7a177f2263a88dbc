// The nose-covering effects: hood and windscreen from their tables, the windscreen that a thin
// plate leaves intact, and the shattered and intact AP cap.
#include <gtest/gtest.h>

#include "model/model.h"
#include "model/model_case.h"
#include "support/case_names.h"

namespace nbl {
namespace {

const CoefficientTables& tables() {
  static const CoefficientTables filled = test::filled_tables();
  return filled;
}

ModelResults covering_effects(RunParameters& p) {
  ModelResults results;
  compute_bare_nbl(tables(), p, results);
  compute_covering_effects(tables(), p, results);
  return results;
}

RunEntries with_windscreen(RunEntries e, float WSPCT, float WSMULT) {
  e.type(Question::WSPCT, WSPCT);
  e.type(Question::WSMULT, WSMULT);
  return e;
}

RunEntries with_hood(RunEntries e, float HOODPCT) {
  e.type(Question::HOODPCT, HOODPCT);
  return e;
}

// Hood and windscreen ---------------------------------------------------------------------------

struct HoodWindscreenCase {
  const char* name;
  float T, OB, WSPCT, WSMULT, HOODPCT;
  float WSEFFECT, HOODEFFECT, tolerance;
};

void PrintTo(const HoodWindscreenCase& c, std::ostream* os) {
  using testing::shortest;
  *os << "T " << shortest(c.T) << ", OB " << shortest(c.OB) << ", WSPCT " << shortest(c.WSPCT)
      << ", WSMULT " << shortest(c.WSMULT) << ", HOODPCT " << shortest(c.HOODPCT) << "; WSEFFECT "
      << shortest(c.WSEFFECT) << ", HOODEFFECT " << shortest(c.HOODEFFECT) << " within "
      << shortest(c.tolerance);
}

class CoveringEffectsTest : public ::testing::TestWithParam<HoodWindscreenCase> {};

// A 6-inch, 105-lb projectile.
TEST_P(CoveringEffectsTest, MatchesTheWorkedExample) {
  const HoodWindscreenCase c = GetParam();
  RunParameters p = test::derive(with_hood(
      with_windscreen(test::plate_entries(6, 105, c.T, c.OB), c.WSPCT, c.WSMULT), c.HOODPCT));
  const ModelResults r = covering_effects(p);
  EXPECT_NEAR(r.WSEFFECT, c.WSEFFECT, c.tolerance);
  EXPECT_NEAR(r.HOODEFFECT, c.HOODEFFECT, c.tolerance);
  EXPECT_EQ(r.CAPEFFECT, 0);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CoveringEffectsTest,
    ::testing::Values(
        // T 0.6 is 0.1 calibre: the table values themselves.
        HoodWindscreenCase{"Hood", 0.6f, 30, 0, 1, 5.2f, 0, 0.227f, 5e-7f},
        HoodWindscreenCase{"Windscreen", 0.6f, 30, 5.1f, 1, 0, 0.295f, 0, 5e-7f},
        HoodWindscreenCase{"HoodBetweenRows", 0.6f, 32.5f, 0, 1, 5.2f, 0, 0.216f, 5e-7f},
        // 0.02 calibre: a windscreen of multiplier 1 stays intact and nothing counts.
        HoodWindscreenCase{"IntactWindscreen", 0.12f, 0, 5.1f, 1, 0, 0, 0, 0},
        HoodWindscreenCase{"IntactWindscreenAndHood", 0.12f, 0, 5.1f, 1, 5.2f, 0, 0, 0},
        // Damaged under 0.03 calibre: half of the 0.03-calibre entry 0.865.
        HoodWindscreenCase{"DamagedWindscreen", 0.12f, 0, 5.1f, 0.5f, 0, 0.4325f, 0, 5e-7f},
        HoodWindscreenCase{"DamagedWindscreenAndHood", 0.12f, 0, 5.1f, 0.5f, 5.2f, 0.4325f,
                           1.76567f, 5e-6f},
        // Under 0.015 calibre a multiplier of 0.4 suffices to stay intact.
        HoodWindscreenCase{"IntactBelow0015", 0.06f, 0, 5.1f, 0.5f, 0, 0, 0, 0},
        HoodWindscreenCase{"IntactBelow0015AtLimit", 0.06f, 0, 5.1f, 0.4f, 0, 0, 0, 0},
        HoodWindscreenCase{"DamagedBelow0015", 0.06f, 0, 5.1f, 0.399f, 0, 0.345135f, 0, 5e-7f},
        // 0.029 calibre: 0.75 is intact, 0.749 is not.
        HoodWindscreenCase{"IntactAt075", 0.174f, 0, 5.1f, 0.75f, 0, 0, 0, 0},
        HoodWindscreenCase{"DamagedAt0749", 0.174f, 0, 5.1f, 0.749f, 0, 0.64789f, 0, 5e-6f},
        // From 0.03 calibre on the windscreen is read at its own thickness, whatever WSMULT.
        HoodWindscreenCase{"At003Calibre", 0.18f, 0, 5.1f, 1, 0, 0.865f, 0, 5e-7f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoveringEffectsDetailTest, PlateKeptAtZeroCalibreReadsColumn0Alone) {
  // Run 1 with a 1-inch projectile and a 0.002-inch plate; run 2 keeps the plate against 6 inches.
  const RunParameters run1 = test::plate_case(1, 1, 0.002f, 0);
  RunEntries e;
  e.type(Question::D, 6);
  e.type(Question::WT, 105);
  RunParameters p = test::derive(with_hood(e, 5.2f), run1);
  ASSERT_EQ(p.TD, 0);
  const ModelResults r = covering_effects(p);
  EXPECT_NEAR(r.HOODEFFECT, 2.257f, 5e-7f);
  EXPECT_EQ(r.WSEFFECT, 0);
}

TEST(CoveringFlagsTest, IntactWindscreenLeavesTheProjectileWhole) {
  RunParameters p = test::derive(with_windscreen(test::plate_entries(6, 105, 0.12f, 0), 5.1f, 1));
  p.PENWT = 99;  // whatever the dialog left
  p.WSDESTROYED = 1;
  p.HOODDESTROYED = 1;
  covering_effects(p);
  EXPECT_EQ(p.PENWT, p.WT);
  EXPECT_EQ(p.WSDESTROYED, 0);
  EXPECT_EQ(p.HOODDESTROYED, 0);
}

TEST(CoveringFlagsTest, DamagedThinPlateWindscreenIsDestroyed) {
  RunParameters p =
      test::derive(with_windscreen(test::plate_entries(6, 105, 0.12f, 0), 5.1f, 0.5f));
  EXPECT_EQ(p.WSDESTROYED, 0);  // the dialog's rule keeps it below 0.03 calibre
  covering_effects(p);
  EXPECT_EQ(p.WSDESTROYED, 1);
  EXPECT_EQ(p.PENWT, p.WT);
}

TEST(CoveringFlagsTest, HoodWithoutWindscreenClearsTheWindscreenFlag) {
  RunParameters p = test::derive(with_hood(test::plate_entries(6, 105, 0.6f, 30), 5.2f));
  ASSERT_EQ(p.WSDESTROYED, 1);  // the dialog marks both destroyed from 0.1 calibre
  covering_effects(p);
  EXPECT_EQ(p.WSDESTROYED, 0);
  EXPECT_EQ(p.HOODDESTROYED, 1);
}

TEST(CoveringFlagsTest, IntactWindscreenCancelsAShatteringCap) {
  // 0.02 calibre with a cap whose shatter thickness is 0.02 calibre and an edge effect.
  RunEntries e = with_windscreen(test::plate_entries(6, 105, 0.12f, 0), 5.1f, 1);
  test::add_cap(e, 20, 1);
  e.type(Question::TSHAT, 0.02f);
  RunParameters p = test::derive(e);
  ASSERT_EQ(p.TSHATOB, 0.02f);
  // The edge effect does not occur at 0 degrees; set here to see the model clear it.
  p.EDGEOK = 1;
  p.EDGEHIT = 1;
  ASSERT_LT(p.PENWT, p.WT);
  ASSERT_EQ(p.DECAPPED, 1);
  const ModelResults r = covering_effects(p);
  EXPECT_EQ(r.CAPEFFECT, 0);
  EXPECT_EQ(r.WSEFFECT, 0);
  EXPECT_EQ(p.CAPSHAT, 0);
  EXPECT_EQ(p.DECAPPED, 0);
  EXPECT_EQ(p.EDGEHIT, 0);
  EXPECT_EQ(p.PENWT, p.WT);
  EXPECT_EQ(p.CAPPCT, 20);  // the cap entries stay as entered
}

TEST(CoveringFlagsTest, EffectsAreClearedInEveryRun) {
  RunParameters p = test::derive(with_hood(test::plate_entries(6, 105, 0.6f, 30), 5.2f));
  ModelResults r;
  compute_bare_nbl(tables(), p, r);
  compute_covering_effects(tables(), p, r);
  ASSERT_GT(r.HOODEFFECT, 0);
  p.HOODPCT = 0;
  p.CAPSHAT = 1;
  compute_covering_effects(tables(), p, r);
  EXPECT_EQ(r.HOODEFFECT, 0);
  EXPECT_EQ(r.WSEFFECT, 0);
  EXPECT_EQ(r.CAPEFFECT, 0);
  EXPECT_EQ(p.CAPSHAT, 0);
}

// AP cap ----------------------------------------------------------------------------------------

struct CapCase {
  const char* name;
  float T, OB, CAPPCT, CAPNUM, CAPMULT;
  float INTACTOK, INTMULT;
  float CAPSHAT, CAPEFFECT, tolerance;
};

void PrintTo(const CapCase& c, std::ostream* os) {
  using testing::shortest;
  *os << "T " << shortest(c.T) << ", OB " << shortest(c.OB) << ", CAPPCT " << shortest(c.CAPPCT)
      << ", CAPNUM " << shortest(c.CAPNUM) << ", CAPMULT " << shortest(c.CAPMULT) << ", INTACTOK "
      << shortest(c.INTACTOK) << ", INTMULT " << shortest(c.INTMULT) << "; CAPSHAT "
      << shortest(c.CAPSHAT) << ", CAPEFFECT " << shortest(c.CAPEFFECT) << " within "
      << shortest(c.tolerance);
}

class CoveringCapTest : public ::testing::TestWithParam<CapCase> {};

// A 6-inch, 130-lb projectile with TSHAT 0.66 and TDECAP 0.0805.
TEST_P(CoveringCapTest, MatchesTheWorkedExample) {
  const CapCase c = GetParam();
  RunEntries e = test::plate_entries(6, 130, c.T, c.OB);
  test::add_cap(e, c.CAPPCT, c.CAPNUM, c.CAPMULT);
  e.answer(Question::INTACT, c.INTACTOK == 1);
  e.type(Question::INTMULT, c.INTMULT);
  RunParameters p = test::derive(e);
  ASSERT_EQ(p.CAPMULT, c.CAPMULT);
  const ModelResults r = covering_effects(p);
  EXPECT_EQ(p.CAPSHAT, c.CAPSHAT);
  EXPECT_NEAR(r.CAPEFFECT, c.CAPEFFECT, c.tolerance);
  EXPECT_EQ(r.HOODEFFECT, 0);
  EXPECT_EQ(r.WSEFFECT, 0);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CoveringCapTest,
    ::testing::Values(
        // T 4.2 is 0.7 calibre, above TSHATOB 0.54 at 30 degrees: the cap shatters.
        CapCase{"Shattered", 4.2f, 30, 20, 1, 0.6f, 0, 1, 1, 0.167f, 5e-7f},
        CapCase{"ShatteredHeavier", 4.2f, 30, 25, 1, 0.6f, 0, 1, 1, 0.19205f, 5e-6f},
        CapCase{"ShatteredNotched", 4.2f, 30, 25, 1, 0.75f, 0, 1, 1, 0.19831f, 5e-6f},
        CapCase{"ShatteredSoft", 4.2f, 30, 25, 1, 0.5f, 0, 1, 1, 0.18788f, 5e-6f},
        CapCase{"ShatteredAt45", 4.2f, 45, 20, 1, 0.6f, 0, 1, 1, 0.055f, 5e-7f},
        CapCase{"Cap1NoneFrom50", 4.2f, 50, 20, 1, 0.6f, 0, 1, 1, 0, 0},
        CapCase{"Cap2At30", 4.2f, 30, 13.9f, 2, 0.6f, 0, 1, 1, 0.151f, 5e-7f},
        CapCase{"Cap2At60", 4.2f, 60, 13.9f, 2, 0.6f, 0, 1, 1, 0.006f, 5e-7f},
        CapCase{"Cap2NoneFrom65", 4.2f, 65, 13.9f, 2, 0.6f, 0, 1, 1, 0, 0},
        // T 1.5 is 0.25 calibre, below TSHATOB 0.43 at 60 degrees, above TDECAP: intact.
        CapCase{"Intact", 1.5f, 60, 20, 1, 0.6f, 1, 1, 0, 0.07f, 5e-7f},
        CapCase{"IntactDoubled", 1.5f, 60, 20, 1, 0.6f, 1, 2, 0, 0.14f, 5e-7f},
        CapCase{"IntactBetweenRows", 1.5f, 61.25f, 25, 1, 0.6f, 1, 1, 0, 0.075625f, 5e-7f},
        CapCase{"IntactAt40", 1.5f, 40, 20, 1, 0.6f, 1, 1, 0, 0, 0},
        CapCase{"IntactAt75", 1.5f, 75, 20, 1, 0.6f, 1, 1, 0, 0, 0},
        CapCase{"IntactNotAllowed", 1.5f, 60, 20, 1, 0.6f, 0, 1, 0, 0, 0},
        CapCase{"IntactNotDecapped", 0.3f, 60, 20, 1, 0.6f, 1, 1, 0, 0, 0},
        // TD exactly TSHATOB (0.54 at 30 degrees) shatters; one thousandth less does not.
        CapCase{"ShatterAtTheThickness", 3.24f, 30, 20, 1, 0.6f, 0, 1, 1, 0.167f, 5e-7f},
        CapCase{"NoShatterJustBelow", 3.234f, 30, 20, 1, 0.6f, 0, 1, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nbl
