// Immune zones from sampled ranges: limits refined to 10 yards between
// samples whose verdicts differ, several zones where the verdicts are not
// monotonic in range, and guarded ranges never counted as immune.
#include "zone/zone_limits.h"

#include <gtest/gtest.h>

#include <vector>

namespace nbl::zone {
namespace {

// A ship whose belt is penetrated out to `belt_limit` and whose deck from
// `deck_limit` on, with an optional window where the belt is penetrated again.
struct Ship {
  double belt_limit, deck_limit;
  double belt_again_from = 1e9, belt_again_to = 1e9;
  RangeState operator()(double r) const {
    RangeState s;
    s.belt_penetrated = r <= belt_limit || (r >= belt_again_from && r <= belt_again_to);
    s.deck_penetrated = r >= deck_limit;
    return s;
  }
};

std::vector<RangePoint> samples(const Ship& ship, double from, double to, double step) {
  std::vector<RangePoint> points;
  for (double r = from; r <= to; r += step) points.push_back({r, ship(r)});
  return points;
}

TEST(ZoneLimits, OneZoneRefinedToTenYards) {
  const Ship ship{14237, 27561};
  const ZoneLimits z = find_zones(refine_limits(samples(ship, 2000, 40000, 1000), ship));
  ASSERT_EQ(z.zones.size(), 1u);
  EXPECT_EQ(z.zones[0].from, 14240);
  EXPECT_EQ(z.zones[0].to, 27560);
  EXPECT_EQ(z.belt_out_to, 14230);
  EXPECT_EQ(z.deck_from, 27570);
}

TEST(ZoneLimits, NonMonotonicVerdictsGiveSeveralZones) {
  const Ship ship{10000, 30000, 18005, 19995};
  const ZoneLimits z = find_zones(refine_limits(samples(ship, 2000, 40000, 1000), ship));
  ASSERT_EQ(z.zones.size(), 2u);
  EXPECT_EQ(z.zones[0].from, 10010);
  EXPECT_EQ(z.zones[0].to, 18000);
  EXPECT_EQ(z.zones[1].from, 20000);
  EXPECT_EQ(z.zones[1].to, 29990);
  EXPECT_EQ(z.belt_out_to, 19990);
}

TEST(ZoneLimits, NoZoneAndOneSidedCases) {
  // Belt and deck overlap: never immune.
  const Ship overlap{30000, 20000};
  const ZoneLimits none = find_zones(refine_limits(samples(overlap, 2000, 40000, 1000), overlap));
  EXPECT_TRUE(none.zones.empty());
  // The deck is never penetrated: the zone runs to the end of the table.
  const Ship belt_only{5000, 1e9};
  const ZoneLimits open =
      find_zones(refine_limits(samples(belt_only, 2000, 40000, 1000), belt_only));
  ASSERT_EQ(open.zones.size(), 1u);
  EXPECT_EQ(open.zones[0].to, 40000);
  EXPECT_FALSE(open.deck_from.has_value());
}

TEST(ZoneLimits, GuardedRangesAreNotImmune) {
  std::vector<RangePoint> points = {{1000, {}}, {2000, {}}, {3000, {}}};
  points[1].state.guarded = true;
  const ZoneLimits z = find_zones(points);
  ASSERT_EQ(z.zones.size(), 2u);
  EXPECT_EQ(z.zones[0].to, 1000);
  EXPECT_EQ(z.zones[1].from, 3000);
}

}  // namespace
}  // namespace nbl::zone
