// The penetration mode, the KE density, and the energy NBL, exit angle, deflection and remaining
// velocity that the results page prints.
#include "model/post_penetration.h"

#include <gtest/gtest.h>

#include "model/model_case.h"
#include "support/case_names.h"

namespace nbl {
namespace {

// Penetration mode -------------------------------------------------------------------------------

struct ModeCase {
  // The suite uses this as the test's name, so it must be unique within the suite and hold only
  // letters, digits and underscores.
  const char* name;
  // NBLTRUE and NBLNF go straight into the results, so the choice of mode is tested without
  // running the model.
  float OB, USERNBL, VS, NBLTRUE, NBLNF;
  // Expected mode: 0 up to 45 degrees or with a user NBL, -1 above 45 when the two limits are
  // equal, -2 when VS reaches NBLNF, and 1 when VS is below it.
  float PENMODE;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the case in
// failure messages, so it must stay in the namespace of ModeCase.
void PrintTo(const ModeCase& c, std::ostream* os) {
  using testing::shortest;
  *os << "OB " << shortest(c.OB) << ", USERNBL " << shortest(c.USERNBL) << ", VS " << shortest(c.VS)
      << ", NBLTRUE " << shortest(c.NBLTRUE) << ", NBLNF " << shortest(c.NBLNF) << "; PENMODE "
      << shortest(c.PENMODE);
}

class PenetrationModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PenetrationModeTest, ChoosesTheMode) {
  const ModeCase c = GetParam();
  RunParameters p = test::plate_case(3, 15, 0.3f, c.OB);
  p.USERNBL = c.USERNBL;
  p.VS = c.VS;
  ModelResults r;
  r.NBLTRUE = c.NBLTRUE;
  r.NBLNF = c.NBLNF;
  set_penetration_mode(p, r);
  EXPECT_EQ(r.PENMODE, c.PENMODE);
}

// The cases sit on both sides of each boundary. 45 gives mode 0 and 45.001 already -1; with NBLNF
// 862, a VS of 862 gives -2 and 861 gives 1. A VS of 100, far below the true NBL of 849, is still
// mode 1, so that mode alone does not mean the plate is defeated.
INSTANTIATE_TEST_SUITE_P(
    Cases, PenetrationModeTest,
    ::testing::Values(ModeCase{"At45NeverBaseFirst", 45, 0, 900, 849, 862, 0},
                      ModeCase{"UserNblNeverBaseFirst", 70, 1000, 900, 1000, 0, 0},
                      ModeCase{"NoBaseFirstRange", 45.001f, 0, 900, 849, 849, -1},
                      ModeCase{"AtTheNoseFirstLimit", 70, 0, 862, 849, 862, -2},
                      ModeCase{"AboveTheNoseFirstLimit", 70, 0, 3500, 849, 862, -2},
                      ModeCase{"BaseFirst", 70, 0, 861, 849, 862, 1},
                      ModeCase{"BaseFirstRangeBelowTrueNbl", 70, 0, 100, 849, 862, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// KE density ------------------------------------------------------------------------------------

TEST(PostPenetrationTest, KeDensityOfTheHole) {
  for (const float OB : {0.0f, 30.0f}) {
    RunParameters p = test::plate_case(3, 15, 3, OB);
    p.PENWT = 1;  // the full weight counts, not the penetrator's
    ModelResults r;
    r.NBLTRUERAW = 1500;
    compute_ke_density(p, r);
    EXPECT_EQ(r.KEDENSITY, 24724) << OB;  // from 24724.24
    // The normal component takes the square of the cosine: at 30 degrees 24724.24 * 0.75 =
    // 18543.18, printed as 18543. KEDENSITY above is the same at both obliquities.
    EXPECT_EQ(r.KENORMAL, OB == 0 ? 24724 : 18543) << OB;
  }
}

// Energy NBL ------------------------------------------------------------------------------------

TEST(PostPenetrationTest, EnergyNblAt60Degrees) {
  const RunParameters p = test::plate_case(3, 15, 3, 60);
  ModelResults r;
  r.NBLTRUERAW = 1500;
  ExitValues exit;
  exit.EXITNBL = r.NBLTRUERAW;
  compute_energy_nbl(p, r, exit);
  // The factor at 60 degrees is about 0.9366, and 1500 * 0.9366 = 1404.9, which rounds to 1405.
  EXPECT_EQ(exit.ENERGYNBL, 1405);
}

TEST(PostPenetrationTest, EnergyFactorFallsWithObliquity) {
  struct FactorCase {
    float OB, F;
  };
  for (const FactorCase c :
       {FactorCase{46, 0.9998f}, FactorCase{60, 0.9366f}, FactorCase{80, 0.5897f}}) {
    const RunParameters p = test::plate_case(3, 15, 3, c.OB);
    ModelResults r;
    // A limit of 1 turns EXITNBL into the bare factor. EXITNBL is not set beforehand, so the
    // function must take its limit from the results, and must leave it unrounded for the factor to
    // be readable.
    r.NBLTRUERAW = 1;
    ExitValues exit;
    compute_energy_nbl(p, r, exit);
    EXPECT_NEAR(exit.EXITNBL, c.F, 5e-5f) << c.OB;
  }
}

// Exit and deflection angles, remaining velocity ------------------------------------------------

struct ExitCase {
  const char* name;
  // PENWT is the weight that goes on behind the plate and may be less than the 15 lb of the whole
  // projectile.
  float OB, VS, EXITNBL, PENWT;
  // Expected values as printed: the angles to one decimal, the velocity to a whole number.
  float DEFPRINTED, EXPRINTED, VRPRINTED;
};

void PrintTo(const ExitCase& c, std::ostream* os) {
  using testing::shortest;
  *os << "OB " << shortest(c.OB) << ", VS " << shortest(c.VS) << ", EXITNBL " << shortest(c.EXITNBL)
      << ", PENWT " << shortest(c.PENWT) << "; DEF " << shortest(c.DEFPRINTED) << ", EX "
      << shortest(c.EXPRINTED) << ", VR " << shortest(c.VRPRINTED);
}

class PostPenetrationExitTest : public ::testing::TestWithParam<ExitCase> {};

// A 15-lb projectile; the page calls the angles, then the remaining velocity.
TEST_P(PostPenetrationExitTest, PrintsTheAnglesAndVelocity) {
  const ExitCase c = GetParam();
  RunParameters p = test::plate_case(3, 15, 3, c.OB);
  p.VS = c.VS;
  p.PENWT = c.PENWT;
  ExitValues exit;
  exit.EXITNBL = c.EXITNBL;
  // The angles come first because the remaining velocity depends on the deflection. For 1800
  // against 1500, the root of 1800 squared less 1500 squared is 995, and times the cosine of 11.4
  // degrees that gives 975. A lighter penetrator scales it by the root of the weight ratio: 1322.9
  // * sqrt(13.455 / 15) = 1253.
  compute_exit_angles(p, exit);
  compute_remaining_velocity(p, exit);
  EXPECT_EQ(exit.DEFPRINTED, c.DEFPRINTED);
  EXPECT_EQ(exit.EXPRINTED, c.EXPRINTED);
  EXPECT_EQ(exit.VRPRINTED, c.VRPRINTED);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PostPenetrationExitTest,
    ::testing::Values(ExitCase{"ThirtyDegrees", 30, 1800, 1500, 15, 11.4f, 18.6f, 975},
                      ExitCase{"TenDegrees", 10, 2000, 1500, 15, 3.3f, 6.7f, 1321},
                      // At the limit: normal to the plate below 45, 90 - OB above.
                      ExitCase{"AtTheLimitBelow45", 30, 1500, 1500, 15, 30, 0, 0},
                      ExitCase{"AtTheLimitAbove45", 60, 1500, 1500, 15, 30, 30, 0},
                      // The unrounded limit just above VS: r and EXITNBL are held at VS.
                      ExitCase{"LimitJustAboveVs", 30, 1500, 1500.3f, 15, 30, 0, 0},
                      // Normal incidence: no deflection printed, VR from the energy alone.
                      ExitCase{"Normal", 0, 2000, 1500, 15, 0, 0, 1323},
                      ExitCase{"NormalLighterPenetrator", 0.005f, 2000, 1500, 13.455f, 0, 0, 1253}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PostPenetrationTest, ExitAnglesHoldDegreesAndRadians) {
  RunParameters p = test::plate_case(3, 15, 3, 30);
  p.VS = 1800;
  ExitValues exit;
  exit.EXITNBL = 1500;
  compute_exit_angles(p, exit);
  // Deflection and exit angle share out the obliquity between them, here 11.4 + 18.6 = 30.
  EXPECT_NEAR(exit.DEF + exit.EX, 30, 1e-5f);
  EXPECT_NEAR(exit.DEFRAD, exit.DEF / 57.29578f, 1e-7f);
  EXPECT_NEAR(exit.EXRAD, exit.EX / 57.29578f, 1e-7f);
  EXPECT_EQ(exit.VR, 0);  // not yet computed
}

TEST(PostPenetrationTest, NormalIncidenceDeflectsByTheWholeObliquity) {
  RunParameters p = test::plate_case(3, 15, 3, 0.004f);
  p.VS = 2000;
  ExitValues exit;
  exit.EXITNBL = 1500;
  compute_exit_angles(p, exit);
  EXPECT_EQ(exit.EX, 0);
  EXPECT_EQ(exit.EXRAD, 0);
  // Exact equality is meant: near normal incidence the obliquity is taken over as the deflection,
  // not worked out by a formula that could round it.
  EXPECT_EQ(exit.DEF, 0.004f);
  // The expected value is only about 7e-5 radians, so the tolerance is far tighter than the 1e-7
  // used at 30 degrees.
  EXPECT_NEAR(exit.DEFRAD, 0.004f / 57.29578f, 1e-10f);
  EXPECT_EQ(exit.DEFPRINTED, 0);
}

TEST(PostPenetrationTest, RemainingVelocityLowersTheLimitToTheStrikingVelocity) {
  RunParameters p = test::plate_case(3, 15, 3, 30);
  p.VS = 1500;
  ExitValues exit;
  // The page can get here with a raw limit above VS, since 1500.3 rounds to 1500. Without lowering
  // it, 1500 squared less 1500.3 squared is about -900, and its square root would be NaN instead
  // of a VR of 0.
  exit.EXITNBL = 1500.3f;
  compute_exit_angles(p, exit);
  compute_remaining_velocity(p, exit);
  EXPECT_EQ(exit.EXITNBL, 1500);
  EXPECT_EQ(exit.VR, 0);
}

}  // namespace
}  // namespace nbl
