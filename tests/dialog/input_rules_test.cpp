// Refusal tests, rounding and clamps of every input, and the values the
// dialog derives from the entries.
#include "dialog/input_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "dialog/questions.h"
#include "model/run_parameters.h"

namespace nbl {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// Both markers are whole numbers a float holds exactly, so comparing them with == is reliable. A
// new row must not have either one as its real expected result.
constexpr float kRefused = -999999;  // stands for a refused entry in the tables
constexpr float kAccepted = 999999;  // accepted, whatever the rounding makes of it

using Q = Question;

// Rows fill the fields by position, so one that needs CAPNUM must also spell out clamped, D and
// SOFTCAP before it.
struct RuleCase {
  Question q;
  float typed;
  float expected;
  bool clamped = false;
  // What the run holds where the rule depends on it.
  float D = 3;
  // SOFTCAP and CAPNUM choose the default TSHAT takes for an entry of 0 or less: 0.66 with these
  // defaults, 0.528 for CAPNUM 2 and 0.33 for SOFTCAP 1.
  float SOFTCAP = 0;
  float CAPNUM = 1;
};

// Each question's rule through its row of the question table, as both walks of the dialog and
// the sweep tool apply it.
TEST(InputRules, RefusalsRoundingAndLimits) {
  // Most rows come in pairs on either side of a bound, and they fix whether a rule tests before or
  // after rounding. WSPCT takes -0.0004 because it rounds to 0 first, while HOODPCT refuses
  // -0.0001 as typed. The large bounds come from float overflow: rounding to 0.001 multiplies by
  // 1000, and 3.4029e35 times 1000 no longer fits. For T the thickness in calibres is what is
  // rounded and tested: 0.0015 / 3 is 0.0005, which rounds up to 0.001 and passes.
  const RuleCase cases[] = {
      {Q::D, 0.0004f, kRefused},
      {Q::D, 0.0005f, 0.001f},
      {Q::D, -1, kRefused},
      {Q::D, 2.16e11f, kAccepted},
      {Q::D, 2.1602e11f, kRefused},  // 1 - 0.04 ln(D/3) is no longer positive
      {Q::D, 1e13f, kRefused},
      {Q::WT, 1.0004f, 1},
      {Q::WT, 0.123456f, 0.12346f},
      {Q::WT, 0.99999f, 0.99999f},
      {Q::WT, 0.999996f, 1},
      {Q::WT, 0.000004f, kRefused},
      {Q::WT, 0.000005f, 0.00001f},
      {Q::WT, 0, kRefused},
      {Q::WT, 3.4e35f, kAccepted},
      {Q::WT, 3.403e35f, kRefused},  // its rounding overflows
      {Q::WT, 3.4e29f, kAccepted, false, 0.001f},
      {Q::WT, 3.41e29f, kRefused, false, 0.001f},  // WT / D^3 overflows
      {Q::T, 18, 18},                              // 6 calibres passes; clamped afterwards
      {Q::T, 18.002f, kRefused},
      {Q::T, 0.001f, kRefused},  // 0 calibre
      {Q::T, 0.0015f, 0.002f},
      {Q::QUAL, 0, kRefused},
      {Q::QUAL, -1, kRefused},
      {Q::QUAL, 0.0004f, kRefused},
      {Q::QUAL, 0.0005f, 0.001f},
      {Q::QUAL, 2.5f, 2.5f},
      {Q::QUAL, 3.4028e35f, kAccepted},
      {Q::QUAL, 3.4029e35f, kRefused},  // its rounding overflows
      {Q::PE, 9.9996f, kRefused},       // tested before rounding
      {Q::PE, 10, 10},
      {Q::PE, 25.0004f, 25},
      {Q::PE, 25.0005f, 25, true},
      {Q::PE, 40, 25, true},
      {Q::PE, kInf, 25, true},  // a huge entry is clamped like any other
      {Q::OB, 80, 80},          // held as 79.9999 afterwards
      {Q::OB, 80.0004f, kRefused},
      {Q::OB, 79.9996f, 80},
      {Q::OB, -0.0004f, kRefused},
      {Q::OB, 0, 0},
      {Q::WSPCT, 25.0004f, 25},
      {Q::WSPCT, 25.001f, kRefused},
      {Q::WSPCT, -0.0004f, 0},
      {Q::WSPCT, -1, kRefused},
      {Q::WSMULT, 0, kRefused},
      {Q::WSMULT, -0.3f, kRefused},
      {Q::WSMULT, 7.5f, 7.5f},
      {Q::WSMULT, 0.0004f, 0},
      {Q::WSMULT, 3.4028e35f, kAccepted},
      {Q::WSMULT, 3.4029e35f, kRefused},
      {Q::SHATMULT, 0, kRefused},
      {Q::SHATMULT, 1.4f, 1.4f},
      {Q::INTMULT, -1, kRefused},
      {Q::INTMULT, 3.4029e35f, kRefused},
      {Q::HOODPCT, 50.0004f, kRefused},
      {Q::HOODPCT, 50, 50},
      {Q::HOODPCT, 0.0004f, 0},
      {Q::HOODPCT, -0.0001f, kRefused},
      {Q::CAPPCT, 50.0004f, kRefused},
      {Q::CAPPCT, 0.0004f, 0},
      {Q::CAPNUM, 1.5f, kRefused},
      {Q::CAPNUM, 0, kRefused},
      {Q::CAPNUM, 3, kRefused},
      {Q::CAPNUM, 1, 1},
      {Q::CAPNUM, 2, 2},
      {Q::TDECAP, 0.0301f, 0.0301f},
      {Q::TDECAP, 0.25f, 0.25f},
      {Q::TDECAP, 0.03f, kRefused},
      {Q::TDECAP, 0.2501f, kRefused},
      {Q::TDECAP, 0.12345f, 0.1235f},
      {Q::TSHAT, 0, 0.66f},
      {Q::TSHAT, -1, 0.528f, false, 3, 0, 2},
      {Q::TSHAT, 0, 0.33f, false, 3, 1, 1},
      {Q::TSHAT, -kInf, 0.66f},
      {Q::TSHAT, 1, 1},
      {Q::TSHAT, 0.1234f, 0.123f},
      {Q::TSHAT, 1.2f, kRefused},
      {Q::EDGEDROP, 0, kRefused},
      {Q::EDGEDROP, 5, kRefused},
      {Q::EDGEDROP, -0.0004f, 0},
      {Q::EDGEDROP, -150, -150},  // a drop past -100 % is allowed
      {Q::EDGEDROP, -3.4028e35f, kAccepted},
      {Q::EDGEDROP, -3.4029e35f, kRefused},  // its rounding overflows
      {Q::EDGETMULT, 0.1f, kRefused},
      {Q::EDGETMULT, 0.101f, 0.101f},
      {Q::EDGETMULT, 2, 2},
      {Q::EDGETMULT, 2.001f, kRefused},
      {Q::USERNBL, 3500, 3500},
      {Q::USERNBL, 3501, kRefused},
      {Q::USERNBL, 2500.5f, kRefused},
      {Q::USERNBL, -100, 0},
      {Q::USERNBL, -2.5f, kRefused},
      {Q::USERNBL, -kInf, 0},
      {Q::USERNBL, kInf, kRefused},
      {Q::VS, 0, kRefused},
      {Q::VS, -5, kRefused},
      {Q::VS, 3500.5f, kRefused},
      {Q::VS, 4000, kRefused},
      {Q::VS, kInf, kRefused},
      {Q::VS, 3500, 3500},
      {Q::VS, 1, 1},
  };
  for (const RuleCase& c : cases) {
    RunParameters held;
    // The start-up values fill the whole record first; the row then overrides the three fields
    // that some rules look at.
    set_startup_values(held);
    held.D = c.D;
    held.SOFTCAP = c.SOFTCAP;
    held.CAPNUM = c.CAPNUM;
    // Reset for each row, so a clamp reported for one entry cannot carry over to the next.
    bool clamped = false;
    const std::optional<float> got = accept_entry(numeric_question(c.q), c.typed, held, &clamped);
    const int q = static_cast<int>(c.q);
    if (c.expected == kRefused) {
      EXPECT_FALSE(got.has_value())
          << "question " << q << ": " << c.typed << " gave " << got.value_or(0);
      // A refused entry has no value to compare, and its clamp flag is left unchecked.
      continue;
    }
    // The value is dereferenced below, so a wrong refusal ends the test here.
    ASSERT_TRUE(got.has_value()) << "question " << q << ": " << c.typed << " refused";
    if (c.expected != kAccepted) {
      // The comparison is exact: rounding must give the same float as the decimal literal in the
      // table. A negative entry rounded to -0 still equals the 0 expected for it.
      EXPECT_EQ(*got, c.expected) << "question " << q << ": " << c.typed;
    }
    // Checked for the kAccepted rows too, so a huge value must be taken as it is and not cut down
    // to a limit.
    EXPECT_EQ(clamped, c.clamped) << "question " << q << ": " << c.typed;
  }
}

TEST(InputRules, ObliquityOf80IsHeldAs79_9999) {
  const NumericQuestion& OB = numeric_question(Question::OB);
  // held_as is a pointer called on the next line, so a null one must end the test first.
  ASSERT_NE(OB.held_as, nullptr);
  EXPECT_EQ(OB.held_as(80), 79.9999f);
  // Just 80 itself is replaced; a value slightly below it passes through unchanged.
  EXPECT_EQ(OB.held_as(79.999f), 79.999f);
}

// ENTER is no free pass: a held value can become invalid when another field changes. With D 0.001,
// D^3 is 1e-9, so a WT of 1e30 gives 1e39, beyond the largest float.
TEST(InputRules, EnterKeepsAHeldValueOnlyWhereTheRuleAllows) {
  RunParameters held;
  set_startup_values(held);
  EXPECT_FALSE(may_keep(numeric_question(Question::CAPNUM), held));  // no cap chosen yet
  held.CAPNUM = 2;
  EXPECT_TRUE(may_keep(numeric_question(Question::CAPNUM), held));
  held.D = 0.001f;
  held.WT = 1e30f;  // kept from a run with a larger diameter: WT / D^3 overflows
  EXPECT_FALSE(may_keep(numeric_question(Question::WT), held));
  // The held T of 3 is now 3000 calibres, yet it may be kept: a thickness too large for the
  // diameter is clamped later, not refused.
  EXPECT_TRUE(may_keep(numeric_question(Question::T), held));
}

// The words of the sweep tool's messages, from each rule's own constants in the dialog's number
// format; the bounds they name are the ones the boundary table above checks.
TEST(InputRules, WordsOfWhatEachRuleAccepts) {
  // D matters to the words for WT and T, which therefore appear with two diameters. For WT the
  // limit shrinks by D^3, from about 3.4E+35 to 3.4E+29 at D 0.001. For T both ends scale with D:
  // 6 times 0.007 gives 0.042.
  const struct {
    Question q;
    float D;
    const char* words;
  } cases[] = {
      {Q::D, 3, "above 0 inches after rounding to 0.001, up to about 2.160148E+11"},
      {Q::WT, 3,
       "above 0 pounds after rounding to 0.001 (below 1 pound to 1E-05), up to about "
       "3.402823E+35"},
      {Q::WT, 0.001f,
       "above 0 pounds after rounding to 0.001 (below 1 pound to 1E-05), up to about "
       "3.402824E+29"},
      {Q::T, 3,
       "0.001 to 6 calibers of the 3-inch diameter: about 0.003 to 18 inches, rounded to 0.001"},
      // The dialog's own single-precision product 0.001 D, as its limit line prints it.
      {Q::T, 0.007f,
       "0.001 to 6 calibers of the 0.007-inch diameter: about 7.000001E-06 to 0.042 inches, "
       "rounded to 0.001"},
      {Q::QUAL, 3, "above 0 after rounding to 0.001, up to about 3.402823E+35"},
      {Q::PE, 3, "10 percent or more (above 25 counts as 25)"},
      {Q::OB, 3, "0 to 80 degrees"},
      {Q::WSPCT, 3, "0 to 25 percent after rounding to 0.001"},
      {Q::WSMULT, 3, "above 0, up to about 3.402823E+35"},
      {Q::HOODPCT, 3, "0 to 50 percent"},
      {Q::CAPPCT, 3, "0 to 50 percent"},
      {Q::CAPNUM, 3, "1 or 2"},
      {Q::TDECAP, 3, "0.0301 to 0.25 calibers"},
      {Q::SHATMULT, 3, "above 0, up to about 3.402823E+35"},
      {Q::TSHAT, 3, "at most 1 caliber (0 or less: the cap's default)"},
      {Q::INTMULT, 3, "above 0, up to about 3.402823E+35"},
      {Q::EDGEDROP, 3, "below 0 percent, down to about -3.402823E+35"},
      {Q::EDGETMULT, 3, "above 0.1 and at most 2"},
      {Q::USERNBL, 3, "a whole number up to 3500 ft/sec (0 or less: none)"},
      {Q::VS, 3, "a whole number from 1 to 3500 ft/sec"},
  };
  for (const auto& c : cases) {
    RunParameters held;
    set_startup_values(held);
    // Set after the start-up values, which would otherwise put D back to 3.
    held.D = c.D;
    EXPECT_EQ(accepted_words(numeric_question(c.q), held), c.words);
  }
}

TEST(StartUpValues, EveryFieldThatHasOne) {
  const RunParameters p = kStartupParameters;
  // Pointers to members let one loop both check a field and clear it in the copy below.
  const struct {
    float RunParameters::*field;
    float value;
  } values[] = {
      {&RunParameters::QUAL, 1},
      {&RunParameters::PE, 25},
      {&RunParameters::VS, 1500},
      {&RunParameters::D, 3},
      {&RunParameters::T, 3},
      {&RunParameters::WT, 15},
      {&RunParameters::CAP1BASEPCT, 20},
      {&RunParameters::CAP2BASEPCT, 13.9f},
      {&RunParameters::HOODBASEPCT, 5.2f},
      {&RunParameters::WSBASEPCT, 5.1f},
      {&RunParameters::SHATMULT, 1},
      {&RunParameters::INTMULT, 1},
      {&RunParameters::TSHAT, 0.66f},
      {&RunParameters::WSMULT, 1},
      {&RunParameters::EDGEDROP, -12},
      {&RunParameters::CAPMULT, 0.6f},
      {&RunParameters::TDECAP, 0.0805f},
      {&RunParameters::EDGETMULT, 1},
      {&RunParameters::CAPBASEPCT, 20},
  };
  // Each listed field is zeroed in this copy once checked, so whatever is still non-zero at the
  // end is a start-up value missing from the table. A new field with a non-zero start needs a row
  // here.
  RunParameters rest = p;
  for (const auto& v : values) {
    EXPECT_EQ(p.*v.field, v.value);
    rest.*v.field = 0;
  }
  // Every other field starts at 0.
  static_assert(sizeof(RunParameters) % sizeof(float) == 0);
  // The copy is read as plain floats so that fields are covered without being named.
  float fields[sizeof(RunParameters) / sizeof(float)];
  std::memcpy(fields, &rest, sizeof rest);
  for (float f : fields) EXPECT_EQ(f, 0);
}

// The start-up entries make easy numbers: D 3, T 3 and WT 15 give a WD3 of 15/27, a thickness of 1
// calibre and, at an obliquity of 0, cosines of 1. A diameter of 3 is also the reference at which
// SCALEFAC is exactly 1.
TEST(DerivedValues, StartUpEntries) {
  RunParameters p;
  set_startup_values(p);
  derive_weight_ratio_and_scale(p);
  p.TD = calibres(p.T, p.D);
  derive_angles_and_raw_thickness(p);
  EXPECT_EQ(p.WD3, 15.0f / 27.0f);
  EXPECT_EQ(p.SCALEFAC, 1);
  EXPECT_EQ(p.TD, 1);
  EXPECT_EQ(p.TDRAW, 1);
  EXPECT_EQ(p.OBRAD, 0);
  EXPECT_EQ(p.COSOB, 1);
  EXPECT_EQ(p.COSOB2, 1);
}

// The expected values agree with the square root of 1 - 0.04 ln(D/3). For D 16 that is the root of
// about 0.9330, or 0.9659; for D 0.3 the logarithm is negative and the factor rises above 1. The
// root needs a positive argument, which is why the rule for D has an upper limit.
TEST(DerivedValues, SizeScalingFactor) {
  RunParameters p;
  set_startup_values(p);
  p.D = 16;
  derive_weight_ratio_and_scale(p);
  EXPECT_NEAR(p.SCALEFAC, 0.9659, 5e-5);
  p.D = 0.3f;
  derive_weight_ratio_and_scale(p);
  EXPECT_NEAR(p.SCALEFAC, 1.0450, 5e-5);
}

TEST(DerivedValues, ThicknessClampAtSixCalibres) {
  RunParameters p;
  set_startup_values(p);
  p.T = 18;
  // clamp_thickness works on the T and TD in the record, so TD is brought up to date with T and D
  // before each call.
  p.TD = calibres(p.T, p.D);
  clamp_thickness(p);
  // The clamp already acts at exactly 6 calibres and puts T at 5.99999 times D: 17.99997 for D 3,
  // 11.99998 for D 2 and 1.4999975 for D 0.25. TD still reads 6, the same ratio to three decimals.
  EXPECT_EQ(p.T, 17.99997f);
  EXPECT_EQ(p.TD, 6);
  // A kept 15-inch plate against a new 2-inch diameter is 7.5 calibres.
  p.D = 2;
  p.T = 15;
  p.TD = calibres(p.T, p.D);
  EXPECT_EQ(p.TD, 7.5f);
  clamp_thickness(p);
  EXPECT_EQ(p.T, 11.99998f);
  EXPECT_EQ(p.TD, 6);
  // A refused thickness leaves 3 inches: 12 calibres against 0.25 inch.
  p.D = 0.25f;
  p.T = 3;
  p.TD = calibres(p.T, p.D);
  clamp_thickness(p);
  EXPECT_EQ(p.T, 1.4999975f);
}

TEST(DerivedValues, ShatterThicknessAtTheObliquity) {
  const struct {
    // The curve falls with obliquity and is flat at 0.42 from 65 degrees on.
    float OB, mk35;
  } mk35[] = {{0, 0.66f}, {45, 0.48f}, {55, 0.44f}, {60, 0.43f}, {65, 0.42f}, {79.9999f, 0.42f}};
  for (const auto& c : mk35) EXPECT_EQ(mk35_shatter_thickness(c.OB), c.mk35) << c.OB;
  EXPECT_EQ(shatter_thickness_at_obliquity(0.66f, 0.48f), 0.48f);
  // The cap's own value is scaled by the curve relative to its 0.66 at 0 degrees: 0.528 * 0.48 /
  // 0.66 is 0.384. A cap of 0.66 therefore follows the curve itself.
  EXPECT_EQ(shatter_thickness_at_obliquity(0.528f, mk35_shatter_thickness(45)), 0.384f);
  EXPECT_EQ(shatter_thickness_at_obliquity(0.528f, mk35_shatter_thickness(70)), 0.336f);
  EXPECT_EQ(shatter_thickness_at_obliquity(0.33f, mk35_shatter_thickness(45)), 0.24f);
}

TEST(DerivedValues, EdgeMinimumThickness) {
  RunParameters p;
  set_startup_values(p);
  // The thickness falls as OB grows and is proportional to the other two inputs. At 60 degrees it
  // is 0.25; EDGETMULT 2 doubles that to 0.5, and PE 20 scales it by 20/25 to 0.2.
  const struct {
    float OB, EDGETMULT, PE, expected;
  } cases[] = {
      {50, 1, 25, 0.5f},   {52.5f, 1, 25, 0.425f}, {60, 1, 25, 0.25f}, {72.5f, 1, 25, 0.1375f},
      {75, 1, 25, 0.125f}, {60, 2, 25, 0.5f},      {60, 1, 20, 0.2f},
  };
  for (const auto& c : cases) {
    p.OB = c.OB;
    p.EDGETMULT = c.EDGETMULT;
    p.PE = c.PE;
    ASSERT_TRUE(edge_minimum_thickness(p).has_value());
    EXPECT_NEAR(*edge_minimum_thickness(p), c.expected, 1e-6) << c.OB;
  }
  p.OB = 79.9999f;
  p.EDGETMULT = 1;
  p.PE = 25;
  EXPECT_NEAR(*edge_minimum_thickness(p), 0.106, 5e-4);
  // The range starts at 50 degrees inclusive. Just below it there is no minimum at all, shown by
  // an empty optional and not by 0.
  p.OB = 49.999f;
  EXPECT_FALSE(edge_minimum_thickness(p).has_value());
}

TEST(DerivedValues, PenetratorWeightAndDestroyedFlags) {
  // Each covering that comes off takes its percentage of WT 15 with it. The cap goes when TD
  // reaches TSHATOB, the hood at 0.1 and the windscreen at 0.03. In the first row 10 and 2.5
  // percent are lost, leaving 13.125; at TD 0.479 the cap stays and 14.625 remains. A flag stays 0
  // when its covering is absent, however thick the plate.
  const struct {
    float CAPPCT, HOODPCT, WSPCT, TSHATOB, TD, PENWT, WSDESTROYED, HOODDESTROYED;
  } cases[] = {
      {10, 0, 2.5f, 0.48f, 0.48f, 13.125f, 1, 0}, {10, 0, 2.5f, 0.48f, 0.479f, 14.625f, 1, 0},
      {10, 0, 2.5f, 0.48f, 0.029f, 15, 0, 0},     {0, 5.2f, 5.1f, 0, 0.1f, 13.455f, 1, 1},
      {0, 5.2f, 5.1f, 0, 0.099f, 14.235f, 1, 0},  {0, 0, 5.1f, 0, 0.029f, 15, 0, 0},
      {0, 0, 5.1f, 0, 0.03f, 14.235f, 1, 0},      {0, 0, 0, 0, 1, 15, 0, 0},
  };
  for (const auto& c : cases) {
    // A fresh record per row keeps flags and weights of the previous row from hiding a field that
    // was not set.
    RunParameters p;
    set_startup_values(p);
    p.CAPPCT = c.CAPPCT;
    p.HOODPCT = c.HOODPCT;
    p.WSPCT = c.WSPCT;
    p.TSHATOB = c.TSHATOB;
    p.TD = c.TD;
    derive_penetrator_weight(p);
    EXPECT_EQ(p.PENWT, c.PENWT) << "TD " << c.TD;
    EXPECT_EQ(p.WSDESTROYED, c.WSDESTROYED) << "TD " << c.TD;
    EXPECT_EQ(p.HOODDESTROYED, c.HOODDESTROYED) << "TD " << c.TD;
  }
}

// Losing 0.1 percent of 0.01485 leaves 0.014835, which rounds to 0.015, more than the projectile
// began with, so the result is held at WT. With 20 percent lost, 0.01188 rounds to 0.012, below
// WT, and the rounded value stands.
TEST(DerivedValues, PenetratorNeverOutweighsTheProjectile) {
  RunParameters p;
  set_startup_values(p);
  p.WT = 0.01485f;  // a weight kept to 5 decimals
  p.WSPCT = 0.1f;
  p.TD = 1;
  derive_penetrator_weight(p);
  EXPECT_EQ(p.PENWT, 0.01485f);  // 3-decimal rounding alone would give 0.015
  EXPECT_EQ(p.WSDESTROYED, 1);
  p.WSPCT = 20;
  derive_penetrator_weight(p);
  EXPECT_EQ(p.PENWT, 0.012f);
}

TEST(DerivedValues, DecappedByTheActualThickness) {
  RunParameters p;
  set_startup_values(p);
  // Both thresholds end in half a thousandth, between two thicknesses of three decimals, so the
  // rows have no tie: 0.08 keeps the cap and 0.081 removes it.
  const struct {
    float TDECAP, TD, expected;
  } cases[] = {
      {0.0805f, 0.081f, 1}, {0.0805f, 0.08f, 0}, {0.1605f, 0.16f, 0}, {0.1605f, 0.161f, 1}};
  for (const auto& c : cases) {
    p.TDECAP = c.TDECAP;
    p.TD = c.TD;
    EXPECT_EQ(decapped(p), c.expected) << c.TDECAP << " " << c.TD;
  }
}

TEST(CapReset, PutsEveryCapEntryBackButLeavesThePermissions) {
  RunParameters p;
  set_startup_values(p);
  // All fields get values other than those the reset restores, so one it forgot would show.
  p.CAPPCT = 15;
  p.CAPNUM = 2;
  p.CAPBASEPCT = 13.9f;
  p.TSHAT = 0.3f;
  p.TDECAP = 0.1605f;
  p.EDGEDROP = -20;
  p.EDGETMULT = 1.5f;
  p.INTACTOK = 1;
  p.EDGEOK = 1;
  p.EDGEHIT = 1;
  cap_reset(p);
  EXPECT_EQ(p.CAPPCT, 0);
  // CAPNUM returns to 0, which is no valid choice, so the next cap needs its number typed anew:
  // ENTER cannot keep it.
  EXPECT_EQ(p.CAPNUM, 0);
  EXPECT_EQ(p.CAPBASEPCT, 20);
  EXPECT_EQ(p.TSHAT, 0.66f);
  EXPECT_EQ(p.TDECAP, 0.0805f);
  EXPECT_EQ(p.EDGEDROP, -12);
  EXPECT_EQ(p.EDGETMULT, 1);
  // EDGEHIT is cleared with the cap, while INTACTOK and EDGEOK keep the 1 set above.
  EXPECT_EQ(p.EDGEHIT, 0);
  EXPECT_EQ(p.INTACTOK, 1);
  EXPECT_EQ(p.EDGEOK, 1);
}

}  // namespace
}  // namespace nbl
