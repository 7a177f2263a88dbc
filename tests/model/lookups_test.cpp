// The table lookups: the band step, and interpolation below, on, between and above the
// breakpoints of the obliquity, peak, covering and cap tables.
#include "model/lookups.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/model_case.h"
#include "support/case_names.h"

namespace nbl {
namespace {

// Feeds each lookup hand-picked thicknesses and obliquities and compares the result with values
// worked out from the same coefficient tables. The tables are filled once, on the first call here,
// and then shared as constants, so no test can alter what another reads. The lookups build on one
// another: the obliquity lookup yields a row and weight of the kind the peak lookup takes, and a
// covering cell is found first and then applied to a hood, windscreen or shattered-cap table.
// Tests therefore check the cell or row first, then the value read through it.
const CoefficientTables& tables() {
  static const CoefficientTables filled = test::filled_tables();
  return filled;
}

// Takes the cosine from the dialog's derivation instead of computing it here, so the lookup gets
// the float a run would hold. The other plate values are mere fillers. An obliquity the dialog
// refuses fails the calling test inside derive.
float cosine_of(float OB) { return test::plate_case(3, 15, 3, OB).COSOB; }

// lookup_band -------------------------------------------------------------------------------

struct BandCase {
  float T, D;
  int BAND;
  // A tolerance of 0 demands the exact float; the cases that involve real interpolation or a sine
  // allow a small error.
  float BANDCORR, tolerance;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BandCase; otherwise a failure shows the raw bytes of the case.
void PrintTo(const BandCase& c, std::ostream* os) {
  using testing::shortest;
  *os << "T " << shortest(c.T) << ", D " << shortest(c.D) << "; band " << c.BAND << ", correction "
      << shortest(c.BANDCORR) << " within " << shortest(c.tolerance);
}

class LookupBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(LookupBandTest, SelectsTheBandAndItsCorrection) {
  const BandCase c = GetParam();
  // The ratio decides the band: 3/3 gives exactly 1 and stays in band 7, while 3.003/3 gives about
  // 1.001 and falls in band 8.
  const float TDRAW = static_cast<float>(static_cast<double>(c.T) / c.D);
  const BandLookup band = lookup_band(tables(), TDRAW, c.T, c.D);
  EXPECT_EQ(band.BAND, c.BAND);
  // Bands are numbered from 1 but stored from index 0, hence the subtraction. The coefficient and
  // exponent are copied unchanged from the entry, so exact equality holds.
  EXPECT_EQ(band.BANDCOEF, tables().TDBANDS[c.BAND - 1].BANDCOEF);
  EXPECT_EQ(band.BANDEXP, tables().TDBANDS[c.BAND - 1].BANDEXP);
  EXPECT_NEAR(band.BANDCORR, c.BANDCORR, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, LookupBandTest,
    ::testing::Values(BandCase{3, 3, 7, 1, 0},                 // 1 calibre: top of band 7
                      BandCase{0.09f, 3, 2, 0.98004f, 5e-6f},  // angle about 86.35 degrees
                      BandCase{0.9f, 3, 6, 1.01181f, 5e-6f},
                      BandCase{3.003f, 3, 8, 1, 0},       // just above a band limit
                      BandCase{0.03f, 3, 1, 1, 0},        // 0.01 calibre
                      BandCase{17.99997f, 3, 11, 1, 0}),  // the thickest plate admitted
    [](const auto& info) {
      // The name is built from the inputs, so two cases with equal T and D would clash, and
      // GoogleTest requires unique names.
      return "T" + testing::name_part(info.param.T) + "_D" + testing::name_part(info.param.D);
    });

TEST(LookupBandLimitTest, ALimitStaysInItsBandAndTheNextFloatGoesOn) {
  // Stops before the last band, since the second check needs a band b + 1 to move into.
  for (int b = 1; b < kBandCount; ++b) {
    // With D = 1 the thickness equals its own ratio, so the limit reaches the lookup without a
    // division that could round it.
    const float limit = tables().TDBANDS[b - 1].TDTOP;
    EXPECT_EQ(lookup_band(tables(), limit, limit, 1).BAND, b);
    const float above = std::nextafter(limit, 10.0f);
    EXPECT_EQ(lookup_band(tables(), above, above, 1).BAND, b + 1);
  }
}

TEST(LookupBandLimitTest, CorrectionHumpsStayOnTheirSideOfOne) {
  // Dips in bands 2 and 3, a rise in band 6, nothing elsewhere; also right at the band limits,
  // where rounding can make the sine slightly negative.
  for (int step = 1; step <= 60000; ++step) {
    // Each ratio is computed from the integer step, not by repeated addition, so rounding errors
    // do not build up over the sweep from 0.0001 to about 6 calibres.
    const float TDRAW = step * 1e-4f;
    const BandLookup band = lookup_band(tables(), TDRAW, TDRAW, 1);
    const float amplitude = tables().TDBANDS[band.BAND - 1].BUMPAMP;
    // The bounds adapt to the sign of the amplitude: -0.1 would allow 0.9 to 1, +0.1 would allow 1
    // to 1.1, and 0 forces exactly 1. ASSERT ends the sweep at the first failure instead of
    // reporting thousands.
    ASSERT_GE(band.BANDCORR, std::fmin(1.0f, 1 + amplitude)) << "T/D " << TDRAW;
    ASSERT_LE(band.BANDCORR, std::fmax(1.0f, 1 + amplitude)) << "T/D " << TDRAW;
  }
}

// lookup_obliquity ----------------------------------------------------------------------------

struct ObliquityCase {
  float OB, TDRAW, OBCOEF, tolerance;
};

void PrintTo(const ObliquityCase& c, std::ostream* os) {
  using testing::shortest;
  *os << "OB " << shortest(c.OB) << ", T/D " << shortest(c.TDRAW) << "; OBCOEF "
      << shortest(c.OBCOEF) << " within " << shortest(c.tolerance);
}

class LookupObliquityTest : public ::testing::TestWithParam<ObliquityCase> {};

TEST_P(LookupObliquityTest, InterpolatesTheCoefficient) {
  const ObliquityCase c = GetParam();
  const ObliquityLookup ob = lookup_obliquity(tables(), c.OB, c.TDRAW, cosine_of(c.OB));
  EXPECT_NEAR(ob.OBCOEF, c.OBCOEF, c.tolerance) << "OB " << c.OB << " T/D " << c.TDRAW;
}

// Below 45 degrees the coefficient is interpolated in obliquity: 31.25 lies midway between 30
// (0.925) and 32.5 (0.912), giving 0.9185. From 45 degrees on thickness counts as well, though the
// 45-degree entries are all 0.885.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, LookupObliquityTest,
    ::testing::Values(ObliquityCase{0, 1, 1, 0},        // first entry
                      ObliquityCase{30, 1, 0.925f, 0},  // on a breakpoint
                      ObliquityCase{32.5f, 1, 0.912f, 0},
                      ObliquityCase{31.25f, 0.5f, 0.9185f, 5e-7f},  // halfway
                      ObliquityCase{44.999f, 0.05f, 0.884998f, 5e-7f},
                      ObliquityCase{45, 0.05f, 0.885f, 0},  // any thickness at 45 degrees
                      ObliquityCase{45, 0.5f, 0.885f, 0}, ObliquityCase{45, 2, 0.885f, 0},
                      ObliquityCase{61.25f, 0.125f, 1.1505f, 5e-5f},  // mean of four entries
                      ObliquityCase{50, 0.5f, 0.956f, 0},             // a row and column breakpoint
                      ObliquityCase{79.9999f, 0, 1.153f, 5e-5f}),     // top column
    [](const auto& info) {
      return "OB" + testing::name_part(info.param.OB) + "_TD" +
             testing::name_part(info.param.TDRAW);
    });

TEST(LookupObliquityDetailTest, FactorDividesByTheCosine) {
  const ObliquityLookup ob = lookup_obliquity(tables(), 30, 1, cosine_of(30));
  // 0.925 / cos 30 = 0.925 / 0.866025 = 1.06810.
  EXPECT_NEAR(ob.OBFACTOR, 1.06810f, 5e-6f);
  EXPECT_EQ(lookup_obliquity(tables(), 0, 1, 1).OBFACTOR, 1.0f);
}

TEST(LookupObliquityDetailTest, HandsOnTheThicknessRowFromFortyFiveDegrees) {
  const ObliquityLookup ob = lookup_obliquity(tables(), 61.25f, 0.125f, cosine_of(61.25f));
  // The row is the lower neighbour and the weight runs towards the next one. The expected numbers
  // fit rows 0.05 calibre apart: 0.125 is midway between row 2 (0.10) and row 3 (0.15), and 0.899
  // is 0.049 / 0.05 = 0.98 of the way from row 17 (0.85).
  EXPECT_EQ(ob.TDROW, 2);
  EXPECT_NEAR(ob.TDWEIGHT, 0.5f, 1e-6f);
  // Plates of 0.899 calibre and more are all read at 0.899: row 17, 98 % toward row 18.
  for (float TDRAW : {0.899f, 0.9f, 2.0f, 5.99f}) {
    const ObliquityLookup thick = lookup_obliquity(tables(), 70, TDRAW, cosine_of(70));
    EXPECT_EQ(thick.TDROW, 17) << TDRAW;
    EXPECT_NEAR(thick.TDWEIGHT, 0.98f, 1e-5f) << TDRAW;
    EXPECT_NEAR(thick.OBCOEF, 1.3489f, 5e-5f) << TDRAW;
  }
}

TEST(LookupObliquityDetailTest, CoefficientIsContinuousAcrossFortyFiveDegrees) {
  for (float TDRAW : {0.01f, 0.3f, 3.0f}) {
    // A cosine of 1 will do here because the test reads OBCOEF, not the factor that is divided by
    // the cosine.
    const float below = lookup_obliquity(tables(), 44.999f, TDRAW, 1).OBCOEF;
    const float at = lookup_obliquity(tables(), 45, TDRAW, 1).OBCOEF;
    EXPECT_NEAR(below, at, 5e-6f);
  }
}

// The arguments are a thickness row and the weight towards the next row. Weight 0 returns row 2
// itself, 1.232; weight 0.5 from row 1 gives the mean of rows 1 and 2, (1.414 + 1.232) / 2 =
// 1.323.
TEST(LookupPeakTest, InterpolatesTheRowMaxima) {
  EXPECT_EQ(lookup_peak(tables(), 2, 0), 1.232f);
  EXPECT_NEAR(lookup_peak(tables(), 1, 0.5f), 1.323f, 5e-7f);
  EXPECT_NEAR(lookup_peak(tables(), 4, 0.98f), 1.0941f, 5e-7f);
}

// Covering cell and covering tables -----------------------------------------------------------

TEST(CoveringLookupTest, CellOfAWorkedExample) {
  // Rows and columns use opposite conventions. COVROW is the row below the angle and its weight
  // runs to the next row: 32.5 is half of the way from row 6 (30) to row 7 (35). COVCOL is the
  // column at or above the thickness and its weight runs up to it from the previous one: 0.065 is
  // 0.015 / 0.025 = 0.6 of the way from 0.05 to 0.075.
  const CoveringCell cell = find_covering_cell(tables(), 0.065f, 32.5f, true);
  EXPECT_EQ(cell.COVROW, 6);
  EXPECT_NEAR(cell.COVROWW, 0.5f, 1e-6f);
  EXPECT_EQ(cell.COVCOL, 3);
  EXPECT_NEAR(cell.COVCOLW, 0.6f, 1e-5f);
  EXPECT_NEAR(lookup_covering(tables().HOODTAB, cell), 0.476f, 5e-7f);
}

struct ColumnCase {
  float TD;
  int COVCOL;
  float COVCOLW;
};

void PrintTo(const ColumnCase& c, std::ostream* os) {
  *os << "T/D " << testing::shortest(c.TD) << "; column " << c.COVCOL << ", weight "
      << testing::shortest(c.COVCOLW);
}

class CoveringColumnTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(CoveringColumnTest, FindsTheFirstBreakpointAtOrAboveTheThickness) {
  const ColumnCase c = GetParam();
  const CoveringCell cell = find_covering_cell(tables(), c.TD, 0, true);
  EXPECT_EQ(cell.COVCOL, c.COVCOL) << "TD " << c.TD;
  // Columns 0 and 16 are read alone, without a neighbour to blend, so their weight has no bearing
  // on the result and is left unchecked.
  if (c.COVCOL != 0 && c.COVCOL != 16) {
    EXPECT_NEAR(cell.COVCOLW, c.COVCOLW, 1e-5f);
  }
}

// The weight is the distance from the previous breakpoint over the gap: 0.001 / 0.03 = 1/30 in
// column 1, and (0.031 - 0.03) / 0.02 = 0.05 in column 2.
INSTANTIATE_TEST_SUITE_P(Breakpoints, CoveringColumnTest,
                         ::testing::Values(ColumnCase{0, 0, 0},  // column 0 alone
                                           ColumnCase{0.001f, 1, 1.0f / 30},
                                           ColumnCase{0.03f, 1, 1},  // on a breakpoint
                                           ColumnCase{0.031f, 2, 0.05f}, ColumnCase{1.5f, 15, 1},
                                           ColumnCase{1.501f, 16, 0},  // 16 alone above 1.5
                                           ColumnCase{2, 16, 0}, ColumnCase{2.5f, 16, 0},
                                           ColumnCase{6, 16, 0}),
                         [](const auto& info) { return "TD" + testing::name_part(info.param.TD); });

// An angle on a breakpoint opens its own row with weight 0 instead of closing the row before with
// weight 1. Just under 40 degrees the row is still 7, with weight 4.999 / 5 = 0.9998.
TEST(CoveringLookupTest, ObliquityRows) {
  EXPECT_EQ(find_covering_cell(tables(), 1, 0, false).COVROW, 0);
  const CoveringCell at35 = find_covering_cell(tables(), 1, 35, false);
  EXPECT_EQ(at35.COVROW, 7);
  EXPECT_EQ(at35.COVROWW, 0);
  const CoveringCell near40 = find_covering_cell(tables(), 1, 39.999f, false);
  EXPECT_EQ(near40.COVROW, 7);
  EXPECT_NEAR(near40.COVROWW, 0.9998f, 1e-6f);
  const CoveringCell top = find_covering_cell(tables(), 1, 79.9999f, false);
  EXPECT_EQ(top.COVROW, 15);
  EXPECT_NEAR(top.COVROWW, 0.99998f, 1e-6f);
}

TEST(CoveringLookupTest, SingleColumnsAreReadAlone) {
  // From 1.5 calibres on, the 2.5-calibre column alone, not a value between 0.075 and 0.076.
  EXPECT_EQ(lookup_covering(tables().HOODTAB, find_covering_cell(tables(), 2, 0, true)), 0.076f);
  // At thickness 0 the hood table still has a sizeable entry while the windscreen table holds 0,
  // so a zero ratio must read column 0 itself.
  EXPECT_EQ(lookup_covering(tables().HOODTAB, find_covering_cell(tables(), 0, 0, true)), 2.257f);
  EXPECT_EQ(lookup_covering(tables().WSTAB, find_covering_cell(tables(), 0, 30, true)), 0.0f);
  // The 0.03-calibre column at a thinner plate, interpolated in obliquity alone.
  const CoveringCell thin = find_covering_cell(tables(), 0.02f, 2.5f, true);
  // The column is named by the caller, so the cell's column weight plays no part: 2.5 degrees is
  // midway between 0.865 at 0 and 0.92 at 5 degrees, giving 0.8925.
  EXPECT_NEAR(lookup_covering_column(tables().WSTAB, thin, 1), 0.8925f, 5e-7f);
}

TEST(CoveringLookupTest, BilinearBetweenRowsAndColumns) {
  // Two thirds of the way from 2.257 to 1.52 at 0 degrees.
  const CoveringCell cell = find_covering_cell(tables(), 0.02f, 0, true);
  // 0.02 / 0.03 gives a column weight of 2/3: 2.257 - 2/3 x 0.737 = 1.76567.
  EXPECT_NEAR(lookup_covering(tables().HOODTAB, cell), 1.76567f, 5e-6f);
  // Halfway between the 30- and 35-degree rows at 0.1 calibre.
  const CoveringCell mid = find_covering_cell(tables(), 0.1f, 32.5f, true);
  EXPECT_NEAR(lookup_covering(tables().HOODTAB, mid), 0.216f, 5e-7f);
}

// Cap tables -----------------------------------------------------------------------------------

TEST(CapLookupTest, IntactCapByObliquity) {
  EXPECT_EQ(lookup_intact(tables(), 60), 0.07f);
  EXPECT_NEAR(lookup_intact(tables(), 61.25f), 0.0605f, 5e-7f);
  // The effect rises from 0 at 40 degrees and returns to 0 at 75. The tolerance of 1e-7 is tight
  // enough that a plain 0 just above 40 degrees would fail.
  EXPECT_NEAR(lookup_intact(tables(), 40.001f), 0.000002f, 1e-7f);
  EXPECT_NEAR(lookup_intact(tables(), 74.999f), 0.0f, 1e-6f);
}

TEST(CapLookupTest, ShatteredCapByObliquityRow) {
  // The shattered-cap tables depend on obliquity alone, so the cell's row and row weight are
  // enough and one cell serves both caps.
  const CoveringCell at30 = find_covering_cell(tables(), 1, 30, false);
  EXPECT_EQ(lookup_shattered(tables().SHAT1TAB, at30), 0.167f);
  EXPECT_EQ(lookup_shattered(tables().SHAT2TAB, at30), 0.151f);
  const CoveringCell at47 = find_covering_cell(tables(), 1, 47.5f, false);
  // Midway between 0.055 at 45 degrees and 0 at 50 degrees.
  EXPECT_NEAR(lookup_shattered(tables().SHAT1TAB, at47), 0.0275f, 5e-7f);
  const CoveringCell at64 = find_covering_cell(tables(), 1, 64.999f, false);
  // The last fall to zero, from 0.006 at 60 degrees to 0 at 65: 0.006 x 0.001 / 5 = 0.0000012.
  EXPECT_NEAR(lookup_shattered(tables().SHAT2TAB, at64), 0.0000012f, 1e-7f);
}

// Cap edge minimum thickness --------------------------------------------------------------------

TEST(EdgeMinimumLookupTest, TabledMinimumsExactlyOnEachBreakpoint) {
  // Every 5 degrees the line meets the tabled value to the last digit, from either side's cell.
  const struct {
    float OB, TEDGE;
  } breakpoints[] = {{50, 0.5f},  {55, 0.35f},  {60, 0.25f}, {65, 0.185f},
                     {70, 0.15f}, {75, 0.125f}, {80, 0.106f}};
  // Multiplier 1 and elongation 25 leave the tabled minimum unscaled, which is why exact equality
  // can be asked.
  for (const auto& b : breakpoints) EXPECT_EQ(lookup_edge_minimum(b.OB, 1, 25), b.TEDGE) << b.OB;
}

TEST(EdgeMinimumLookupTest, StraightLinesScaledByTheMultiplierAndElongation) {
  EXPECT_NEAR(lookup_edge_minimum(52.5f, 1, 25), 0.425f, 1e-7f);
  EXPECT_NEAR(lookup_edge_minimum(72.5f, 1, 25), 0.1375f, 1e-7f);
  // Near the end of the last line, 0.0001 degree short of 80: 0.106 + 0.019 x 0.0001 / 5 =
  // 0.1060004.
  EXPECT_NEAR(lookup_edge_minimum(79.9999f, 1, 25), 0.1060004f, 1e-7f);
  EXPECT_EQ(lookup_edge_minimum(60, 2, 25), 0.5f);
  // The minimum scales with elongation over 25, so 20 gives 0.25 x 20 / 25 = 0.2.
  EXPECT_NEAR(lookup_edge_minimum(60, 1, 20), 0.2f, 1e-7f);
  EXPECT_NEAR(lookup_edge_minimum(62.5f, 1.5f, 10), 0.1305f, 1e-7f);  // 0.2175 x 1.5 x 10/25
}

}  // namespace
}  // namespace nbl
