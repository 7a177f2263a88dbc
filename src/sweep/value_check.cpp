// The velocities checked once each, the walk up to the velocity once for each
// value of the other varied input in each case, and the first refused point
// found from the two.
#include "sweep/value_check.h"

#include <algorithm>

#include "dialog/entries.h"
#include "model/run_parameters.h"

namespace nbl::sweep {

namespace {

constexpr std::uint32_t bit(Question q) { return 1u << static_cast<int>(q); }

// The first index along a dimension where `refused` holds, if any.
template <typename Refused>
std::optional<std::size_t> first_of(std::size_t extent, Refused&& refused) {
  for (std::size_t i = 0; i < extent; ++i) {
    if (refused(i)) return i;
  }
  return std::nullopt;
}

}  // namespace

std::optional<CheckedPoints> check_by_value(const Grid& grid) {
  const points::PointSpace& space = grid.space();
  const std::size_t dimensions = space.shape.size();
  if (dimensions == 0 || dimensions > 2) return std::nullopt;
  const points::VariedInput* velocity = nullptr;
  for (const points::VariedInput& v : space.varied) {
    if (v.question == Question::VS) velocity = &v;
  }
  const NumericQuestion& rule = numeric_question(Question::VS);
  if (velocity == nullptr || !rule.range) return std::nullopt;
  // The velocity's own dimension, along which nothing else varies.
  std::size_t along = dimensions;
  for (std::size_t d = 0; d < dimensions; ++d) {
    if (velocity->strides[d] != 0) {
      if (along != dimensions) return std::nullopt;
      along = d;
    }
  }
  if (along == dimensions) return std::nullopt;
  for (const points::VariedInput& v : space.varied) {
    if (&v != velocity && v.strides[along] != 0) return std::nullopt;
  }
  const std::size_t velocities = space.shape[along];
  const std::size_t other = dimensions == 2 ? 1 - along : dimensions;
  const std::size_t others = other < dimensions ? space.shape[other] : 1;

  // A typed velocity is refused by its range alone.
  const std::optional<std::size_t> first_velocity = first_of(velocities, [&](std::size_t m) {
    float kept = 0;
    return !accept_entry(
        rule, velocity->values[static_cast<std::ptrdiff_t>(m) * velocity->strides[along]],
        kStartupParameters, kept);
  });

  CheckedPoints out;
  out.case_asked.assign(grid.request().cases_path.empty() ? 0 : space.cases.size(), 0);
  // The other varied inputs in the order of their questions.
  std::vector<const points::VariedInput*> typed;
  for (const points::VariedInput& v : space.varied) {
    if (&v != velocity) typed.push_back(&v);
  }
  std::sort(typed.begin(), typed.end(),
            [](const auto* a, const auto* b) { return a->question < b->question; });
  const Question first_typed = typed.empty() ? Question::VS : typed.front()->question;
  for (std::size_t c = 0; c < space.cases.size(); ++c) {
    RunEntries entries = space.cases[c];
    // The questions before the first varied one, once for the case.
    EntriesWalk before(kStartupParameters);
    before.walk_to(entries, first_typed);
    std::uint32_t asked = 0;
    std::optional<Question> refused;
    const std::optional<std::size_t> first_other = first_of(others, [&](std::size_t i) {
      for (const points::VariedInput* v : typed) {
        const std::ptrdiff_t at =
            other < dimensions ? static_cast<std::ptrdiff_t>(i) * v->strides[other] : 0;
        points::type_varied(entries, v->question, v->values[at]);
      }
      EntriesWalk walk = before;
      walk.walk_to(entries, Question::VS);
      refused = walk.outcome().refused;
      asked |= walk.outcome().asked;
      return refused.has_value();
    });
    // A point is refused where its walk up to the velocity is, or else its
    // velocity; the first of them in row order, the outer dimension slowest.
    const bool velocity_outer = dimensions == 2 && along == 0;
    const std::optional<std::size_t> first_outer = velocity_outer ? first_velocity : first_other;
    const std::optional<std::size_t> first_inner = velocity_outer ? first_other : first_velocity;
    const std::size_t inner_extent = dimensions == 2 ? space.shape[1] : space.shape[0];
    std::optional<std::size_t> at;  // within the case
    if (dimensions == 1) {
      if (first_other) {
        at = 0;
      } else {
        at = first_velocity;
      }
    } else if (first_outer == std::size_t{0}) {
      at = 0;
    } else if (first_inner) {
      at = *first_inner;
    } else if (first_outer) {
      at = *first_outer * inner_extent;
    }
    if (at) {
      out.refused_point = c * space.points_per_case() + *at;
      // The walk's refusal comes first: the velocity is the last question.
      std::size_t i = 0;
      if (other < dimensions) i = other == 0 ? *at / inner_extent : *at % inner_extent;
      const bool walk_refused = first_other && *first_other == i;
      out.refused_question = walk_refused ? *refused : Question::VS;
      return out;
    }
    asked |= bit(Question::VS);
    out.asked |= asked;
    if (!out.case_asked.empty()) out.case_asked[c] = asked;
  }
  return out;
}

}  // namespace nbl::sweep
