// Runs along the striking velocity give each point bit for bit what the walk
// of every point and the whole model and page give: the velocity inside and
// outside, several cases with coverings and a cap, runs up to the velocity
// shared by every chunk and (beyond the shared ones) a chunk's own, from any
// first point.
#include "points/velocity_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/coefficient_tables.h"
#include "points/run_columns.h"
#include "points/run_points.h"

namespace nbl::points {
namespace {

// Comparing bytes is stricter than == in that 0.0 and -0.0 differ, yet a NaN equals an identical
// NaN. Padding bytes would be compared too, so T should have none that can vary.
template <typename T>
bool same_bits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// What the full computation gave for one point, copied out because the callback receives
// references.
struct Point {
  RunParameters p;
  ModelResults m;
  PageValues v;
  std::uint32_t asked = 0;
};

TEST(VelocityRuns, EveryPointAsTheWholeRunGivesIt) {
  CoefficientTables tables;
  fill_thickness_and_covering_tables(tables);
  fill_obliquity_tables(tables);
  std::vector<float> velocity, obliquity, many_obliquities;
  // The velocities run from 100 to 100 + 87 * 39 = 3493, and the obliquities on the next line from
  // 0 to 79.75.
  for (int i = 0; i < 40; ++i) velocity.push_back(static_cast<float>(100 + 87 * i));
  for (int i = 0; i < 30; ++i) obliquity.push_back(static_cast<float>(i) * 2.75f);
  // More values of the other input than the runs every chunk shares.
  for (int i = 0; i < 70000; ++i) many_obliquities.push_back(static_cast<float>(i % 8000) * 0.01f);
  RunEntries plain, capped, screened;
  plain.type(Question::T, 0.3f);
  capped.type(Question::D, 8);
  capped.type(Question::WT, 260);
  capped.type(Question::T, 6);
  capped.type(Question::CAPPCT, 10);
  capped.type(Question::CAPNUM, 1);
  capped.answer(Question::EDGE, true);
  screened.type(Question::WSPCT, 5.1f);
  screened.type(Question::HOODPCT, 5.2f);
  struct Space {
    const char* name;
    PointSpace space;
  };
  // The cases are captured by value, so they outlive this call. The varied inputs hold bare
  // pointers into the vectors above, which must therefore not grow or go away while the spaces are
  // in use.
  const auto space_of = [](const char* name, std::vector<RunEntries> cases,
                           std::vector<std::size_t> shape, std::vector<VariedInput> varied) {
    Space s{name, {}};
    s.space.case_count = cases.size();
    s.space.case_entries = [cases](std::size_t c, RunEntries& e) { e = cases[c]; };
    s.space.shape = std::move(shape);
    s.space.varied = std::move(varied);
    return s;
  };
  std::vector<Space> spaces = {
      space_of("velocity inside", {plain, capped, screened}, {30, 40},
               {{Question::OB, obliquity.data(), {1, 0}}, {Question::VS, velocity.data(), {0, 1}}}),
      space_of("velocity outside", {plain, capped, screened}, {40, 30},
               {{Question::VS, velocity.data(), {1, 0}}, {Question::OB, obliquity.data(), {0, 1}}}),
      space_of("velocity alone", {capped, screened}, {40}, {{Question::VS, velocity.data(), {1}}}),
      space_of("beyond the shared runs", {screened}, {2, 70000},
               {{Question::VS, velocity.data() + 20, {1, 0}},
                {Question::OB, many_obliquities.data(), {0, 1}}}),
  };
  // A velocity beyond the limit stops the runs at its first point, after every
  // point before it.
  std::vector<float> one_refused = velocity;
  // Velocity is the inner dimension of 40, so this refuses point 25 when starting from 0, and
  // point 25 + 40 = 65 when starting from 37. The last start, 2400 - 5 = 2395, meets only
  // velocities 35 to 39 and is not refused at all.
  one_refused[25] = 4000;
  spaces.push_back(space_of(
      "a velocity refused", {plain, screened}, {30, 40},
      {{Question::OB, obliquity.data(), {1, 0}}, {Question::VS, one_refused.data(), {0, 1}}}));
  for (const Space& s : spaces) {
    const std::optional<VelocityDimension> d = velocity_dimension(s.space);
    ASSERT_TRUE(d) << s.name;
    const RunsBeforeVelocity runs(tables, s.space, *d);
    // The shared runs are the same worked out on several threads.
    const RunsBeforeVelocity on_threads(tables, s.space, *d, 3);
    for (std::size_t c = 0; c < s.space.case_count; ++c) {
      for (std::size_t i = 0; i < d->others; ++i) {
        const RunBeforeVelocity* one = runs.shared(c, i);
        const RunBeforeVelocity* many = on_threads.shared(c, i);
        // A run beyond the shared ones comes back as null. Both builds must share the same runs,
        // whatever their number of threads.
        ASSERT_EQ(one == nullptr, many == nullptr) << s.name;
        if (one == nullptr) continue;
        ASSERT_TRUE(same_bits(one->params, many->params)) << s.name << ", run " << c << ", " << i;
        ASSERT_TRUE(same_bits(one->results, many->results)) << s.name << ", run " << c << ", " << i;
        ASSERT_EQ(one->refused, many->refused) << s.name;
        ASSERT_EQ(one->asked, many->asked) << s.name;
      }
    }
    // The starts are the beginning, a point inside the first case, and the last five points, so
    // runs are also entered part of the way along.
    for (std::size_t first : {std::size_t{0}, std::size_t{37}, s.space.size() - 5}) {
      // Indexed by the point's number in the whole space. Entries before first, or from a refused
      // point on, stay at their defaults and are not compared.
      std::vector<Point> whole(s.space.size());
      const std::optional<RefusedPoint> whole_refused =
          run_points(tables, s.space, first, s.space.size(),
                     [&](std::size_t n, const PointWalk&, const EntriesOutcome& outcome,
                         const RunParameters& p, const ModelResults& m, const PageValues& v) {
                       whole[n] = {p, m, v, outcome.asked};
                     });
      std::size_t expected = first;
      const auto refused = run_along_velocity(
          runs, s.space, first, s.space.size(),
          [&](std::size_t n, std::size_t c, const std::size_t* at, std::uint32_t asked,
              const RunParameters& p, const ModelResults& m, const PageValues& v) {
            // The counter goes up once a call, so a skipped, repeated or misplaced point shows
            // here. A failed ASSERT leaves just this lambda, which must return void, and the walk
            // goes on to the next point.
            ASSERT_EQ(n, expected++);
            ASSERT_EQ(asked, whole[n].asked) << s.name << ", point " << n;
            // Cases are the outermost dimension: with 30 * 40 = 1200 points a case, point 1200 is
            // the first of case 1.
            ASSERT_EQ(c, n / s.space.points_per_case());
            // Room for the two dimensions that the spaces here have at most; a third would need a
            // larger array.
            std::size_t place[2] = {0, 0};
            s.space.place_of(n, place);
            ASSERT_TRUE(std::equal(place, place + s.space.shape.size(), at)) << n;
            ASSERT_TRUE(same_bits(p, whole[n].p)) << s.name << ", point " << n;
            ASSERT_TRUE(same_bits(m, whole[n].m)) << s.name << ", point " << n;
            // The page's values as every column of a row reads them.
            for (bool metric : {false, true}) {
              for (const RunColumn& col : run_columns(metric)) {
                const float a = run_value(col, p, m, v, metric);
                const float b = run_value(col, whole[n].p, whole[n].m, whole[n].v, metric);
                ASSERT_TRUE(same_bits(a, b)) << s.name << ", point " << n << ", " << col.name;
              }
            }
            // The verdict is compared by itself because run_value yields floats.
            ASSERT_EQ(v.verdict, whole[n].v.verdict) << s.name << ", point " << n;
          });
      // The full computation is the reference for refusals too: both must refuse, at the same
      // point, or neither.
      ASSERT_EQ(refused.has_value(), whole_refused.has_value()) << s.name << " from " << first;
      if (refused) {
        EXPECT_EQ(refused->n, whole_refused->n) << s.name << " from " << first;
        EXPECT_EQ(refused->question, Question::VS) << s.name;
      }
      // After a refusal the count must stop exactly at the refused point: the points before it
      // were delivered, and it and its successors were not. Otherwise it must reach the end of the
      // space.
      EXPECT_EQ(expected, refused ? refused->n : s.space.size()) << s.name << " from " << first;
    }
  }
}

}  // namespace
}  // namespace nbl::points
