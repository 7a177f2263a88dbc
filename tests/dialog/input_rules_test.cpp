// Refusal tests, rounding and clamps of every input, and the values the
// dialog derives from the entries.
#include "dialog/input_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "model/run_parameters.h"

namespace nbl {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kRefused = -999999;  // stands for a refused entry in the tables

struct RuleCase {
  const char* input;
  std::function<std::optional<float>(float)> rule;
  float typed;
  float expected;
};

TEST(InputRules, RefusalsRoundingAndLimits) {
  using namespace std::placeholders;
  const auto weight = [](float v) { return accept_weight(v, 3); };
  const auto thickness_d3 = [](float v) { return accept_thickness(v, 3); };
  const auto tshat_hard1 = [](float v) { return accept_shatter_thickness(v, 0, 1); };
  const auto tshat_hard2 = [](float v) { return accept_shatter_thickness(v, 0, 2); };
  const auto tshat_soft = [](float v) { return accept_shatter_thickness(v, 1, 1); };
  const RuleCase cases[] = {
      {"D", accept_diameter, 0.0004f, kRefused},
      {"D", accept_diameter, 0.0005f, 0.001f},
      {"D", accept_diameter, -1, kRefused},
      {"D", accept_diameter, 3e11f, kRefused},  // 1 - 0.04 ln(D/3) is no longer positive
      {"D", accept_diameter, 1e13f, kRefused},
      {"WT", weight, 1.0004f, 1},
      {"WT", weight, 0.123456f, 0.12346f},
      {"WT", weight, 0.99999f, 0.99999f},
      {"WT", weight, 0.999996f, 1},
      {"WT", weight, 0.000004f, kRefused},
      {"WT", weight, 0, kRefused},
      {"T", thickness_d3, 18, 18},  // 6 calibres passes; clamped afterwards
      {"T", thickness_d3, 18.002f, kRefused},
      {"T", thickness_d3, 0.001f, kRefused},  // 0 calibre
      {"T", thickness_d3, 0.0015f, 0.002f},
      {"QUAL", accept_quality, 0, kRefused},
      {"QUAL", accept_quality, -1, kRefused},
      {"QUAL", accept_quality, 0.0004f, kRefused},
      {"QUAL", accept_quality, 2.5f, 2.5f},
      {"PE", accept_elongation, 9.9996f, kRefused},  // tested before rounding
      {"PE", accept_elongation, 25.0004f, 25},
      {"PE", accept_elongation, 25.0005f, 25.001f},
      {"OB", accept_obliquity, 80, 80},
      {"OB", accept_obliquity, 80.0004f, kRefused},
      {"OB", accept_obliquity, 79.9996f, 80},
      {"OB", accept_obliquity, -0.0004f, kRefused},
      {"WSPCT", accept_windscreen_percent, 25.0004f, 25},
      {"WSPCT", accept_windscreen_percent, 25.001f, kRefused},
      {"WSPCT", accept_windscreen_percent, -0.0004f, 0},
      {"WSPCT", accept_windscreen_percent, -1, kRefused},
      {"WSMULT", accept_multiplier, 0, kRefused},
      {"WSMULT", accept_multiplier, -0.3f, kRefused},
      {"WSMULT", accept_multiplier, 7.5f, 7.5f},
      {"WSMULT", accept_multiplier, 0.0004f, 0},
      {"HOODPCT", accept_covering_percent, 50.0004f, kRefused},
      {"HOODPCT", accept_covering_percent, 50, 50},
      {"HOODPCT", accept_covering_percent, 0.0004f, 0},
      {"CAPNUM", accept_cap_number, 1.5f, kRefused},
      {"CAPNUM", accept_cap_number, 0, kRefused},
      {"CAPNUM", accept_cap_number, 3, kRefused},
      {"CAPNUM", accept_cap_number, 2, 2},
      {"TDECAP", accept_decapping_thickness, 0.0301f, 0.0301f},
      {"TDECAP", accept_decapping_thickness, 0.25f, 0.25f},
      {"TDECAP", accept_decapping_thickness, 0.03f, kRefused},
      {"TDECAP", accept_decapping_thickness, 0.2501f, kRefused},
      {"TDECAP", accept_decapping_thickness, 0.12345f, 0.1235f},
      {"TSHAT", tshat_hard1, 0, 0.66f},
      {"TSHAT", tshat_hard2, -1, 0.528f},
      {"TSHAT", tshat_soft, 0, 0.33f},
      {"TSHAT", tshat_hard1, 1, 1},
      {"TSHAT", tshat_hard1, 1.2f, kRefused},
      {"EDGEDROP", accept_edge_drop, 0, kRefused},
      {"EDGEDROP", accept_edge_drop, 5, kRefused},
      {"EDGEDROP", accept_edge_drop, -0.0004f, 0},
      {"EDGEDROP", accept_edge_drop, -150, -150},  // a drop past -100 % is allowed
      {"EDGETMULT", accept_edge_thickness_multiplier, 0.1f, kRefused},
      {"EDGETMULT", accept_edge_thickness_multiplier, 0.101f, 0.101f},
      {"EDGETMULT", accept_edge_thickness_multiplier, 2, 2},
      {"EDGETMULT", accept_edge_thickness_multiplier, 2.001f, kRefused},
      {"USERNBL", accept_user_nbl, 3500, 3500},
      {"USERNBL", accept_user_nbl, 3501, kRefused},
      {"USERNBL", accept_user_nbl, 2500.5f, kRefused},
      {"USERNBL", accept_user_nbl, -100, 0},
      {"USERNBL", accept_user_nbl, -2.5f, kRefused},
      {"USERNBL", accept_user_nbl, -kInf, 0},
      {"USERNBL", accept_user_nbl, kInf, kRefused},
      {"VS", accept_velocity, 0, kRefused},
      {"VS", accept_velocity, -5, kRefused},
      {"VS", accept_velocity, 3500.5f, kRefused},
      {"VS", accept_velocity, 4000, kRefused},
      {"VS", accept_velocity, 3500, 3500},
      {"VS", accept_velocity, 1, 1},
  };
  for (const RuleCase& c : cases) {
    const std::optional<float> got = c.rule(c.typed);
    if (c.expected == kRefused) {
      EXPECT_FALSE(got.has_value()) << c.input << " " << c.typed << " gave " << got.value_or(0);
    } else {
      ASSERT_TRUE(got.has_value()) << c.input << " " << c.typed << " refused";
      EXPECT_EQ(*got, c.expected) << c.input << " " << c.typed;
    }
  }
}

TEST(InputRules, ElongationClampAndObliquityLimit) {
  EXPECT_EQ(clamp_elongation(25.001f), 25);
  EXPECT_EQ(clamp_elongation(25), 25);
  EXPECT_EQ(clamp_elongation(kInf), 25);  // a huge entry is clamped like any other
  EXPECT_EQ(limit_obliquity(80), 79.9999f);
  EXPECT_EQ(limit_obliquity(79.999f), 79.999f);
}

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
  p.TD = calibres(p.T, p.D);
  clamp_thickness(p);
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
    float OB, mk35;
  } mk35[] = {{0, 0.66f}, {45, 0.48f}, {55, 0.44f}, {60, 0.43f}, {65, 0.42f}, {79.9999f, 0.42f}};
  for (const auto& c : mk35) EXPECT_EQ(mk35_shatter_thickness(c.OB), c.mk35) << c.OB;
  EXPECT_EQ(shatter_thickness_at_obliquity(0.66f, 0.48f), 0.48f);
  EXPECT_EQ(shatter_thickness_at_obliquity(0.528f, mk35_shatter_thickness(45)), 0.384f);
  EXPECT_EQ(shatter_thickness_at_obliquity(0.528f, mk35_shatter_thickness(70)), 0.336f);
  EXPECT_EQ(shatter_thickness_at_obliquity(0.33f, mk35_shatter_thickness(45)), 0.24f);
}

TEST(DerivedValues, EdgeMinimumThickness) {
  RunParameters p;
  set_startup_values(p);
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
  p.OB = 49.999f;
  EXPECT_FALSE(edge_minimum_thickness(p).has_value());
}

TEST(DerivedValues, PenetratorWeightAndDestroyedFlags) {
  const struct {
    float CAPPCT, HOODPCT, WSPCT, TSHATOB, TD, PENWT, WSDESTROYED, HOODDESTROYED;
  } cases[] = {
      {10, 0, 2.5f, 0.48f, 0.48f, 13.125f, 1, 0}, {10, 0, 2.5f, 0.48f, 0.479f, 14.625f, 1, 0},
      {10, 0, 2.5f, 0.48f, 0.029f, 15, 0, 0},     {0, 5.2f, 5.1f, 0, 0.1f, 13.455f, 1, 1},
      {0, 5.2f, 5.1f, 0, 0.099f, 14.235f, 1, 0},  {0, 0, 5.1f, 0, 0.029f, 15, 0, 0},
      {0, 0, 5.1f, 0, 0.03f, 14.235f, 1, 0},      {0, 0, 0, 0, 1, 15, 0, 0},
  };
  for (const auto& c : cases) {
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
  RunParameters expected;
  set_startup_values(expected);
  EXPECT_EQ(p.CAPPCT, 0);
  EXPECT_EQ(p.CAPNUM, 0);
  EXPECT_EQ(p.CAPBASEPCT, 20);
  EXPECT_EQ(p.TSHAT, 0.66f);
  EXPECT_EQ(p.TDECAP, 0.0805f);
  EXPECT_EQ(p.EDGEDROP, -12);
  EXPECT_EQ(p.EDGETMULT, 1);
  EXPECT_EQ(p.EDGEHIT, 0);
  EXPECT_EQ(p.INTACTOK, 1);
  EXPECT_EQ(p.EDGEOK, 1);
}

}  // namespace
}  // namespace nbl
