// The velocities checked once each, the walk up to the velocity once for each
// value of the other varied input in each case, and the first refused point
// found from the two.
#include "sweep/value_check.h"

#include "dialog/entries.h"
#include "model/run_parameters.h"
#include "points/velocity_runs.h"

namespace nbl::sweep {

namespace {

constexpr std::uint32_t bit(Question q) { return 1u << static_cast<int>(q); }

// The first index below `extent` where `refused` holds, if any.
template <typename Refused>
std::optional<std::size_t> first_of(std::size_t extent, Refused&& refused) {
  for (std::size_t i = 0; i < extent; ++i) {
    if (refused(i)) return i;
  }
  return std::nullopt;
}

}  // namespace

std::optional<CheckedPoints> check_by_value(const Grid& grid) {
  if (!grid.velocity()) return std::nullopt;
  const points::VelocityDimension& d = *grid.velocity();
  const points::PointSpace& space = grid.space();
  const std::optional<std::size_t> first_velocity =
      first_of(d.kept.size(), [&](std::size_t m) { return !d.accepted[m]; });
  const Question first_typed = d.before.empty() ? Question::VS : d.before.front()->question;
  // Row order: the first dimension slowest.
  const std::size_t inner_extent = space.shape.back();
  const bool velocity_outer = d.with_other && d.along == 0;

  CheckedPoints out;
  out.case_asked.assign(grid.cases_file() ? space.case_count : 0, 0);
  for (std::size_t c = 0; c < space.case_count; ++c) {
    RunEntries entries;
    space.case_entries(c, entries);
    // The questions before the first varied one, once for the case.
    EntriesWalk before(kStartupParameters);
    before.walk_to(entries, first_typed);
    std::uint32_t asked = 0;
    std::optional<Question> refused;
    const std::optional<std::size_t> first_other = first_of(d.others, [&](std::size_t i) {
      points::type_before_velocity(d, i, entries);
      EntriesWalk walk = before;
      walk.walk_to(entries, Question::VS);
      refused = walk.outcome().refused;
      asked |= walk.outcome().asked;
      return refused.has_value();
    });
    // A point is refused where its walk up to the velocity is, or else where
    // its velocity is: the first of them in row order.
    const std::optional<std::size_t> first_outer = velocity_outer ? first_velocity : first_other;
    const std::optional<std::size_t> first_inner = velocity_outer ? first_other : first_velocity;
    std::optional<std::size_t> at;  // within the case
    if (!d.with_other) {
      at = first_other ? std::optional<std::size_t>(0) : first_velocity;
    } else if (first_outer == std::size_t{0}) {
      at = 0;
    } else if (first_inner) {
      at = first_inner;
    } else if (first_outer) {
      at = *first_outer * inner_extent;
    }
    if (at) {
      out.refused_point = c * space.points_per_case() + *at;
      // The walk's refusal comes first: the velocity is the last question.
      std::size_t i = 0;
      if (d.with_other) i = velocity_outer ? *at % inner_extent : *at / inner_extent;
      out.refused_question = first_other == i ? *refused : Question::VS;
      return out;
    }
    asked |= bit(Question::VS);
    out.asked |= asked;
    if (!out.case_asked.empty()) out.case_asked[c] = asked;
  }
  return out;
}

}  // namespace nbl::sweep
