// The belt and deck obliquities against cases worked by hand, and the
// sampling of a range table.
#include "zone/angles.h"

#include <gtest/gtest.h>

#include <vector>

#include "zone/range_samples.h"

namespace nbl::zone {
namespace {

TEST(ZoneAngles, BeltObliquityWorkedByHand) {
  const struct {
    double fall, incline, plan, obliquity;
  } cases[] = {
      {10, 0, 0, 10},        // beam on, upright belt: the angle of fall itself
      {0, 0, 30, 30},        // flat fire: the plan angle itself
      {10, 19, 30, 41.421},  // cos 10 cos 19 cos 30 - sin 10 sin 19 = 0.74990
      {20, 19, 0, 39},       // beam on: the fall and the inclination add up
      {19, 19, 0, 38},      {0, 0, 0, 0},
      {30, -30, 0, 0},  // a belt leaning inboard by the angle of fall meets it square on
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(belt_obliquity(c.fall, {c.incline, c.plan}), c.obliquity, 5e-4)
        << c.fall << " " << c.incline << " " << c.plan;
  }
}

TEST(ZoneAngles, DeckObliquityIsTheComplementOfTheFall) {
  EXPECT_DOUBLE_EQ(deck_obliquity(0), 90);
  EXPECT_DOUBLE_EQ(deck_obliquity(35.5), 54.5);
}

const std::vector<RangeRow> kTable = {{2000, 2399, 0.93}, {3000, 2350, 1.44}, {4000, 2301, 1.98}};

TEST(ZoneRanges, TheTableAsGivenWithWholeVelocities) {
  const std::vector<RangeRow> rows = {{1000, 2399.5, 0.5}, {2000, 2398.49, 1}};
  const RangeSamples s = sample_ranges(rows, std::nullopt);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].velocity, 2400);
  EXPECT_EQ(s[1].velocity, 2398);
  EXPECT_EQ(s[1].fall, 1);
}

TEST(ZoneRanges, StepsInterpolateAndKeepTheLastRange) {
  const RangeSamples s = sample_ranges(kTable, 300);
  const double ranges[] = {2000, 2300, 2600, 2900, 3200, 3500, 3800, 4000};
  ASSERT_EQ(s.size(), std::size(ranges));
  for (std::size_t i = 0; i < s.size(); ++i) EXPECT_EQ(s[i].range, ranges[i]);
  // 2300: 30 % of the way from 2399 to 2350 is 2384.3, taken as 2384.
  EXPECT_EQ(s[1].velocity, 2384);
  EXPECT_NEAR(s[1].fall, 0.93 + 0.3 * 0.51, 1e-12);
  // 3200: 20 % of the way from 2350 to 2301 is 2340.2.
  EXPECT_EQ(s[4].velocity, 2340);
  EXPECT_EQ(s[s.size() - 1].velocity, 2301);

  // A step that lands on the last range gives it once.
  EXPECT_EQ(sample_ranges(kTable, 1000).size(), 3u);
  // A step longer than the table: the two ends.
  EXPECT_EQ(sample_ranges(kTable, 5000).size(), 2u);
}

}  // namespace
}  // namespace nbl::zone
