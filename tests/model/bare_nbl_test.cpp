// The bare-nosed M79 NBL: the power law, quality, obliquity, size and elongation factors on
// the worked examples, and its continuity across the thickness bands.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "model/model_case.h"
#include "model/rounding.h"
#include "support/case_names.h"

namespace nbl {
namespace {

// Runs compute_bare_nbl on plates built by the test helpers and compares the NBL, or the ratio of
// two NBLs, with known figures. The coefficient tables are filled once, on the first call of
// tables(), and shared read-only by the tests here. Ratios between two runs isolate one factor at
// a time, since whatever the two plates have in common cancels out.
const CoefficientTables& tables() {
  static const CoefficientTables filled = test::filled_tables();
  return filled;
}

// Starts from a new ModelResults on each call, so no value carries over from one plate to the
// next.
float bare_nbl(const RunParameters& p) {
  ModelResults results;
  compute_bare_nbl(tables(), p, results);
  return results.NBLM79RAW;
}

// Filled by position in the suite below, so the order of the fields must match the order of the
// numbers there.
struct BareCase {
  const char* name;
  float D, WT, T, OB, QUAL, PE;
  float NBLM79RAW;
};

// GoogleTest finds this overload through the type's namespace and uses it to show the case when a
// test fails.
void PrintTo(const BareCase& c, std::ostream* os) {
  using testing::shortest;
  *os << "D " << shortest(c.D) << ", WT " << shortest(c.WT) << ", T " << shortest(c.T) << ", OB "
      << shortest(c.OB) << ", QUAL " << shortest(c.QUAL) << ", PE " << shortest(c.PE)
      << "; NBLM79RAW " << shortest(c.NBLM79RAW);
}

class BareNblTest : public ::testing::TestWithParam<BareCase> {};

TEST_P(BareNblTest, MatchesTheWorkedExample) {
  const BareCase c = GetParam();
  const RunParameters p = test::plate_case(c.D, c.WT, c.T, c.OB, c.QUAL, c.PE);
  // The examples are given to two decimals.
  EXPECT_NEAR(bare_nbl(p), c.NBLM79RAW, 0.005f);
}

// Quality15Band7 and Quality15Band8 show that the band follows the plain T/D, 1 and 1.001, not the
// thickness scaled by quality: 1583.06 times 1.5 to band 7's exponent 0.619609 is 2035.19.
// TenInchElongation16 is 0.95 of the full-elongation case above it.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, BareNblTest,
    ::testing::Values(BareCase{"StartUp", 3, 15, 3, 0, 1, 25, 1583.06f},
                      BareCase{"ThirtyDegrees", 3, 15, 3, 30, 1, 25, 1690.86f},
                      BareCase{"HalfCalibreAtSixty", 3, 15, 1.5f, 60, 1, 25, 2415.09f},
                      BareCase{"Band2Dip", 3, 15, 0.09f, 0, 1, 25, 105.71f},
                      BareCase{"Band6Rise", 3, 15, 0.9f, 0, 1, 25, 693.47f},
                      BareCase{"Quality12", 3, 15, 3, 0, 1.2f, 25, 1772.39f},
                      BareCase{"Quality15Band7", 3, 15, 3, 0, 1.5f, 25, 2035.19f},
                      BareCase{"Quality15Band8", 3, 15, 3.003f, 0, 1.5f, 25, 2052.34f},
                      BareCase{"TenInchFullElongation", 10, 500, 5, 0, 1, 25, 1059.59f},
                      BareCase{"TenInchElongation16", 10, 500, 5, 0, 1, 16, 1006.61f},
                      BareCase{"SixteenInchElongation15", 16, 2700, 12, 20, 1, 15, 935.33f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BareNblDetailTest, StartUpRoundsTo1583) {
  ModelResults results;
  compute_bare_nbl(tables(), test::plate_case(3, 15, 3, 0), results);
  EXPECT_EQ(R(results.NBLM79RAW, 1), 1583.0f);
  EXPECT_EQ(results.OBCOEF, 1.0f);
}

// At T/D 1 the exponent is band 7's, so quality 1.2 raises the limit by a factor of about 1.1196,
// not 1.2.
TEST(BareNblDetailTest, QualityScalesTheThicknessInsideThePowerLaw) {
  const float base = bare_nbl(test::plate_case(3, 15, 3, 0));
  const float quality = bare_nbl(test::plate_case(3, 15, 3, 0, 1.2f));
  EXPECT_NEAR(quality / base, std::pow(1.2, 0.619609), 1e-6);
}

TEST(BareNblDetailTest, HighObliquityLeavesRowAndWeightForTheNoseFirstLimit) {
  ModelResults results;
  compute_bare_nbl(tables(), test::plate_case(3, 15, 1.5f, 60), results);
  EXPECT_EQ(results.OBCOEF, 1.172f);
  // T/D is 0.1 here, which lies exactly on row 2, hence the weight of 0. The same results object
  // is used again, so these values must replace those of the first call.
  compute_bare_nbl(tables(), test::plate_case(3, 15, 0.3f, 70), results);
  EXPECT_EQ(results.OBCOEF, 1.2f);
  EXPECT_EQ(results.TDROW, 2);
  EXPECT_EQ(results.TDWEIGHT, 0);
}

TEST(BareNblDetailTest, ElongationCountsOnlyBelow25PercentAndAbove8Inches) {
  // PE 24.999 at exactly 8 inches and PE 25 at 16 inches change nothing.
  EXPECT_EQ(bare_nbl(test::plate_case(8, 300, 4, 0, 1, 24.999f)),
            bare_nbl(test::plate_case(8, 300, 4, 0, 1, 25)));
  // The two plates differ only in PE, and 15 / 25 gives the 0.6 under the root.
  const float full = bare_nbl(test::plate_case(16, 2700, 12, 20, 1, 25));
  const float poor = bare_nbl(test::plate_case(16, 2700, 12, 20, 1, 15));
  EXPECT_NEAR(poor / full, 0.77460f, 5e-6f);  // the root of 0.6 at 16 inches
}

TEST(BareNblDetailTest, ContinuousAcrossEveryBandLimitAtUnitQuality) {
  // The bands meet to within 0.0202 %, the worst limit being the one between bands 1 and 2.
  for (int b = 1; b < kBandCount; ++b) {
    // Here b is the one-based number of the lower band, so its limit is at index b - 1. The limit
    // itself belongs to band b, and the next float above it to band b + 1. With D at 1, T is
    // already the thickness in calibres.
    const float limit = tables().TDBANDS[b - 1].TDTOP;
    const float above = std::nextafter(limit, 10.0f);
    // Plates to the last digit of the limit: held, as no 3-decimal entry gives them.
    const float at_limit = bare_nbl(test::held_plate_case(1, 1, limit, 0));
    const float just_above = bare_nbl(test::held_plate_case(1, 1, above, 0));
    EXPECT_NEAR(just_above / at_limit, 1, 0.000203) << "limit of band " << b;
  }
}

}  // namespace
}  // namespace nbl
