// The coefficient tables after start-up: their shapes, chosen entries and the properties their
// data must have.
#include "model/coefficient_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/model_case.h"

namespace nbl {
namespace {

// Checks the filled coefficient tables without running the model: first their sizes and sample
// entries, then the relations that must hold between entries, such as bands that meet and
// obliquity tables that join. GoogleTest builds a new fixture for each TEST_F, so those tests
// start from their own filled copy. The last test calls the two fill routines itself, because it
// has to see the tables half filled.
class CoefficientTablesTest : public ::testing::Test {
 protected:
  const CoefficientTables tables = test::filled_tables();
};

// The sizes follow from the angle steps. OBLOW covers 0 to 45 degrees by 2.5 in 19 entries, OBHIGH
// 45 to 80 by 2.5 in 15 columns, INTACTTAB 40 to 77.5 by 2.5 in 16, and the SHAT tables 0 to 80 by
// 5 in 17.
TEST_F(CoefficientTablesTest, ShapesFollowTheirIndexes) {
  EXPECT_EQ(tables.TDBANDS.size(), 11u);
  EXPECT_EQ(tables.OBLOW.size(), 19u);
  EXPECT_EQ(tables.OBHIGH.size(), 19u);
  EXPECT_EQ(tables.OBHIGH[0].size(), 15u);
  EXPECT_EQ(tables.OBPEAK.size(), 6u);
  EXPECT_EQ(tables.COVTD.size(), 17u);
  EXPECT_EQ(tables.HOODTAB.size(), 17u);
  EXPECT_EQ(tables.HOODTAB[0].size(), 17u);
  EXPECT_EQ(tables.WSTAB.size(), 17u);
  EXPECT_EQ(tables.WSTAB[0].size(), 17u);
  EXPECT_EQ(tables.INTACTTAB.size(), 16u);
  EXPECT_EQ(tables.SHAT1TAB.size(), 17u);
  EXPECT_EQ(tables.SHAT2TAB.size(), 17u);
}

// The comparisons are exact, as both sides are the same float literal. A slip in one digit or an
// entry shifted by one place shows up here.
TEST_F(CoefficientTablesTest, FirstLastAndInnerEntries) {
  const ThicknessBand& band1 = tables.TDBANDS[0];
  EXPECT_EQ(band1.TDTOP, 0.01156f);
  EXPECT_EQ(band1.BANDCOEF, 335.2539f);
  EXPECT_EQ(band1.BANDEXP, 0.4336513f);
  const ThicknessBand& band6 = tables.TDBANDS[5];
  EXPECT_EQ(band6.BUMPAMP, 0.02f);
  EXPECT_EQ(band6.BUMPRATE, 802.1033f);
  EXPECT_EQ(band6.BUMPSHIFT, 204.45613f);
  // Exactly 1 calibre falls in band 7, whose power-law term is then BANDCOEF alone.
  const ThicknessBand& band7 = tables.TDBANDS[6];
  EXPECT_EQ(band7.TDTOP, 1.0f);
  EXPECT_EQ(band7.BANDCOEF, 1179.9418f);
  EXPECT_EQ(band7.BANDEXP, 0.619609f);
  EXPECT_EQ(band7.BUMPAMP, 0.0f);
  const ThicknessBand& band11 = tables.TDBANDS[10];
  EXPECT_EQ(band11.TDTOP, 6.0f);
  EXPECT_EQ(band11.BANDCOEF, 1227.3124f);
  EXPECT_EQ(band11.BANDEXP, 0.609576f);

  // Index 13 stands for 13 * 2.5 = 32.5 degrees. In OBHIGH the columns count from 45, so column 10
  // is 70 degrees.
  EXPECT_EQ(tables.OBLOW[13], 0.912f);
  EXPECT_EQ(tables.OBHIGH[0][0], 0.885f);
  EXPECT_EQ(tables.OBHIGH[2][10], 1.2f);
  EXPECT_EQ(tables.OBHIGH[18][14], 1.06f);
  EXPECT_EQ(tables.OBPEAK[5], 1.094f);
  EXPECT_EQ(tables.COVTD[3], 0.075f);
  EXPECT_EQ(tables.COVTD[16], 2.5f);
  EXPECT_EQ(tables.HOODTAB[6][4], 0.227f);
  EXPECT_EQ(tables.HOODTAB[16][16], 0.024f);
  EXPECT_EQ(tables.WSTAB[6][15], 0.0695f);
  EXPECT_EQ(tables.WSTAB[16][1], 0.047f);
  EXPECT_EQ(tables.INTACTTAB[6], 0.082f);
  EXPECT_EQ(tables.SHAT1TAB[7], 0.177f);
  EXPECT_EQ(tables.SHAT2TAB[12], 0.006f);
  // Entries no lookup reaches are held all the same.
  EXPECT_EQ(tables.INTACTTAB[15], 0.0f);
  EXPECT_EQ(tables.SHAT1TAB[16], 0.0f);
  EXPECT_EQ(tables.SHAT2TAB[16], 0.0f);
}

// The rise must be strict: two equal limits would leave a band that no thickness can fall in.
TEST_F(CoefficientTablesTest, BandLimitsRiseToSixCalibres) {
  for (int b = 1; b < kBandCount; ++b) {
    EXPECT_LT(tables.TDBANDS[b - 1].TDTOP, tables.TDBANDS[b].TDTOP) << "band " << b;
  }
  EXPECT_EQ(tables.TDBANDS[kBandCount - 1].TDTOP, 6.0f);
}

// Only the power-law terms are compared. The sine corrections can be left out because they come to
// nearly zero at both ends of their bands, as the next test checks.
TEST_F(CoefficientTablesTest, NeighbouringBandsMeetWithinTwoHundredthsOfAPercent) {
  for (int b = 1; b < kBandCount; ++b) {
    const ThicknessBand& lower = tables.TDBANDS[b - 1];
    const ThicknessBand& upper = tables.TDBANDS[b];
    const double limit = lower.TDTOP;
    const double below = lower.BANDCOEF * std::pow(limit, static_cast<double>(lower.BANDEXP));
    const double above = upper.BANDCOEF * std::pow(limit, static_cast<double>(upper.BANDEXP));
    // Stated to two decimals of a percent: bands 1 and 2 differ by 0.0202 %.
    const double percent = std::fabs(above / below - 1) * 100;
    // Rounding comes before the comparison, so 0.0202 becomes 0.02 and passes, while 0.025 or more
    // becomes at least 0.03 and fails.
    EXPECT_LE(std::round(percent * 100) / 100, 0.02) << "limit of band " << b;
  }
}

// BUMPRATE times the thickness in calibres, less BUMPSHIFT, is an angle in degrees that must run
// from 0 at the band's lower limit to 180 at its upper one. In band 6 a thickness of 0.3 gives
// 802.1033 * 0.3 - 204.45613, about 36.2 degrees.
TEST_F(CoefficientTablesTest, CorrectionsAreOneHalfSineHumpOverTheirBands) {
  struct Hump {
    int band;
    float amplitude;
  };
  for (const Hump hump : {Hump{2, -0.02f}, Hump{3, -0.01f}, Hump{6, 0.02f}}) {
    const ThicknessBand& band = tables.TDBANDS[hump.band - 1];
    EXPECT_EQ(band.BUMPAMP, hump.amplitude);
    // The lower limit is the TDTOP of the band before, so this works only for bands from 2 up.
    const double from = tables.TDBANDS[hump.band - 2].TDTOP;
    EXPECT_NEAR(band.BUMPRATE * from - band.BUMPSHIFT, 0.0, 0.01) << "band " << hump.band;
    EXPECT_NEAR(band.BUMPRATE * band.TDTOP - band.BUMPSHIFT, 180.0, 0.01) << "band " << hump.band;
  }
  // These eight and the three above make up the eleven bands. A new hump must move its band from
  // this list to the other.
  for (int b : {1, 4, 5, 7, 8, 9, 10, 11}) {
    const ThicknessBand& band = tables.TDBANDS[b - 1];
    EXPECT_EQ(band.BUMPAMP, 0.0f) << "band " << b;
    EXPECT_EQ(band.BUMPRATE, 0.0f) << "band " << b;
    EXPECT_EQ(band.BUMPSHIFT, 0.0f) << "band " << b;
  }
}

// OBLOW ends and OBHIGH begins at 45 degrees. OBLOW has no thickness index, so every row of OBHIGH
// must start from the same 0.885, or the coefficient would jump there for some plates.
TEST_F(CoefficientTablesTest, ObliquityCoefficientIsContinuousAtFortyFiveDegrees) {
  EXPECT_EQ(tables.OBLOW[0], 1.0f);
  EXPECT_EQ(tables.OBLOW[18], 0.885f);
  for (const auto& row : tables.OBHIGH) EXPECT_EQ(row[0], tables.OBLOW[18]);
}

// OBPEAK must agree exactly with OBHIGH, so a change to the largest entry in one of the first
// kPeakRows rows needs the same change in OBPEAK.
TEST_F(CoefficientTablesTest, PeakHoldsTheRowMaximaOfTheThinPlates) {
  for (int L = 0; L < kPeakRows; ++L) {
    const auto& row = tables.OBHIGH[L];
    EXPECT_EQ(tables.OBPEAK[L], *std::max_element(row.begin(), row.end())) << "row " << L;
  }
  // The thinnest plates peak at 67.5 degrees.
  EXPECT_EQ(tables.OBPEAK[0], tables.OBHIGH[0][9]);
}

TEST_F(CoefficientTablesTest, CoveringBreakpointsStartAtZeroAndRise) {
  EXPECT_EQ(tables.COVTD[0], 0.0f);
  // Strictly rising, as two equal breakpoints would enclose an interval of zero width.
  for (int i = 1; i < kCoveringCols; ++i) EXPECT_LT(tables.COVTD[i - 1], tables.COVTD[i]);
}

TEST_F(CoefficientTablesTest, CoveringTablesPeakWhereExpected) {
  // Zero is a sound start for both maxima because the entries are never negative, which a later
  // test checks.
  float hood_max = 0, ws_max = 0;
  for (int j = 0; j < kCoveringRows; ++j) {
    // Column 0 is zero for the windscreen only. The hood table has its largest value there, 2.257
    // in row 0.
    EXPECT_EQ(tables.WSTAB[j][0], 0.0f) << "row " << j;
    for (int i = 0; i < kCoveringCols; ++i) {
      hood_max = std::max(hood_max, tables.HOODTAB[j][i]);
      ws_max = std::max(ws_max, tables.WSTAB[j][i]);
    }
  }
  EXPECT_EQ(hood_max, tables.HOODTAB[0][0]);
  EXPECT_EQ(hood_max, 2.257f);
  EXPECT_EQ(ws_max, tables.WSTAB[7][1]);
  EXPECT_EQ(ws_max, 1.03f);
}

TEST_F(CoefficientTablesTest, CapTablesVanishWhereTheEffectEnds) {
  // INTACTTAB: 0 at 40, 75 and 77.5 degrees, positive between.
  EXPECT_EQ(tables.INTACTTAB[0], 0.0f);
  EXPECT_EQ(tables.INTACTTAB[14], 0.0f);
  EXPECT_EQ(tables.INTACTTAB[15], 0.0f);
  for (int k = 1; k < 14; ++k) EXPECT_GT(tables.INTACTTAB[k], 0.0f) << "k " << k;
  // Shattered cap 1 has no effect from 50 degrees on, cap 2 from 65.
  for (int j = 0; j < kCoveringRows; ++j) {
    // Comparing two truth values tests both directions: the entry must be zero from the given row
    // on and must not be zero before it. At 5 degrees a row, row 10 is 50 degrees and row 13 is
    // 65.
    EXPECT_EQ(tables.SHAT1TAB[j] == 0, j >= 10) << "j " << j;
    EXPECT_EQ(tables.SHAT2TAB[j] == 0, j >= 13) << "j " << j;
  }
}

TEST_F(CoefficientTablesTest, OnlyTheDipAmplitudesAreNegative) {
  for (int b = 1; b <= kBandCount; ++b) {
    const ThicknessBand& band = tables.TDBANDS[b - 1];
    // BUMPAMP is left out of this list because it may be negative, and it has its own check below.
    for (float v : {band.TDTOP, band.BANDCOEF, band.BANDEXP, band.BUMPRATE, band.BUMPSHIFT}) {
      EXPECT_GE(v, 0.0f) << "band " << b;
    }
    // Bands 2 and 3 must be negative and the others must not, so a lost minus sign fails as well
    // as an extra one.
    EXPECT_EQ(band.BUMPAMP < 0, b == 2 || b == 3) << "band " << b;
  }
  // Takes one row of floats, so the two-dimensional tables are passed row by row. A NaN fails too,
  // since it does not compare as >= 0.
  auto all_non_negative = [](const auto& values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return v >= 0; });
  };
  EXPECT_TRUE(all_non_negative(tables.OBLOW));
  EXPECT_TRUE(all_non_negative(tables.OBPEAK));
  EXPECT_TRUE(all_non_negative(tables.COVTD));
  EXPECT_TRUE(all_non_negative(tables.INTACTTAB));
  EXPECT_TRUE(all_non_negative(tables.SHAT1TAB));
  EXPECT_TRUE(all_non_negative(tables.SHAT2TAB));
  for (const auto& row : tables.OBHIGH) EXPECT_TRUE(all_non_negative(row));
  for (const auto& row : tables.HOODTAB) EXPECT_TRUE(all_non_negative(row));
  for (const auto& row : tables.WSTAB) EXPECT_TRUE(all_non_negative(row));
}

// A plain TEST, as the fixture's tables are already complete.
TEST(CoefficientTableFillTest, EachRoutineFillsItsOwnTables) {
  CoefficientTables tables;
  fill_thickness_and_covering_tables(tables);
  EXPECT_EQ(tables.TDBANDS[6].BANDCOEF, 1179.9418f);
  EXPECT_EQ(tables.HOODTAB[0][0], 2.257f);
  EXPECT_EQ(tables.SHAT2TAB[0], 0.104f);
  // Still zero, which shows that the first routine leaves the obliquity tables to
  // fill_obliquity_tables. Both routines are needed before the tables can be used.
  EXPECT_EQ(tables.OBLOW[0], 0.0f);
  EXPECT_EQ(tables.OBPEAK[0], 0.0f);
  fill_obliquity_tables(tables);
  EXPECT_EQ(tables.OBLOW[0], 1.0f);
  EXPECT_EQ(tables.OBHIGH[0][9], 1.519f);
  EXPECT_EQ(tables.OBPEAK[0], 1.519f);
}

}  // namespace
}  // namespace nbl
