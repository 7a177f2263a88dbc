// The walk of a space of points gives each point exactly what apply_entries
// gives on its entries, from any first point, for arrays broadcast every way
// (repeated values, a Y/N answer among them) and cases.
#include "points/point_walk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace nbl::points {
namespace {

TEST(PointWalk, EveryPointAsApplyEntriesGivesIt) {
  std::mt19937 random(27);
  // Obliquity along the first dimension, velocity along the last, the cap's
  // percentage along both with repeats, and the intact effect along the middle.
  const std::vector<float> obliquity = {0, 30, 60, 75};
  const std::vector<float> velocity = {500, 900, 900, 1800, 2500};
  std::vector<float> cap(4 * 3 * 5);
  for (float& c : cap) c = random() % 3 == 0 ? 0.0f : 20.0f;
  const std::vector<float> intact = {0, 1, 1};
  PointSpace space;
  RunEntries base;
  base.type(Question::T, 0.3f);
  base.type(Question::CAPNUM, 1.0f);
  RunEntries second = base;
  second.type(Question::WSPCT, 5.1f);
  const std::vector<RunEntries> cases = {base, second};
  space.case_count = cases.size();
  space.case_entries = [&cases](std::size_t c, RunEntries& e) { e = cases[c]; };
  space.shape = {4, 3, 5};
  space.varied = {{Question::VS, velocity.data(), {0, 0, 1}},
                  {Question::OB, obliquity.data(), {1, 0, 0}},
                  {Question::CAPPCT, cap.data(), {15, 5, 1}},
                  {Question::INTACT, intact.data(), {0, 1, 0}}};
  for (std::size_t first : {std::size_t{0}, std::size_t{7}, std::size_t{61}}) {
    PointWalk walk(space, first);
    for (std::size_t n = first; n < space.size(); ++n) {
      RunParameters walked, applied;
      const EntriesOutcome a = walk.next(walked);
      RunEntries e;
      space.entries_at(n, e);
      set_startup_values(applied);
      const EntriesOutcome b = apply_entries(e, applied);
      ASSERT_EQ(a.refused, b.refused) << n;
      ASSERT_EQ(a.asked, b.asked) << n;
      ASSERT_EQ(std::memcmp(&walked, &applied, sizeof walked), 0) << "point " << n;
      ASSERT_EQ(walk.case_index(), n / 60);
    }
  }
}

}  // namespace
}  // namespace nbl::points
