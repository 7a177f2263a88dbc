// The velocity's dimension found, and the runs up to the velocity worked out
// once for every value of the other inputs.
#include "points/velocity_runs.h"

#include <algorithm>

#include "model/model_along_velocity.h"
#include "points/ordered_chunks.h"

namespace nbl::points {

namespace {

// Runs shared by every thread up to this many (about 20 MB): beyond, a chunk
// works out those of its own case.
constexpr std::size_t kSharedRuns = 1u << 16;
// The runs a chunk keeps of its own, by their place modulo this.
constexpr std::size_t kOwnRuns = 1u << 10;
// The shared runs are worked out on the run's threads this many at a time:
// each is a walk of the dialog and most of the model.
constexpr std::size_t kSharedRunsPerChunk = 16;

}  // namespace

std::optional<VelocityDimension> velocity_dimension(const PointSpace& space) {
  const std::size_t dimensions = space.shape.size();
  if (dimensions == 0 || dimensions > 2) return std::nullopt;
  VelocityDimension d;
  for (const VariedInput& v : space.varied) {
    if (v.question == Question::VS) d.velocity = &v;
  }
  // The penetrator weight is derived with the velocity's rule passed alone,
  // as the walk does where it can.
  const NumericQuestion& rule = numeric_question(Question::VS);
  if (d.velocity == nullptr || !rule.range || rule.keep_allowed || rule.held_as)
    return std::nullopt;
  std::size_t along = dimensions;
  for (std::size_t k = 0; k < dimensions; ++k) {
    if (d.velocity->strides[k] == 0) continue;
    if (along != dimensions) return std::nullopt;
    along = k;
  }
  // A single velocity along no dimension is a fixed one in all but name.
  if (along == dimensions) return std::nullopt;
  d.along = along;
  d.with_other = dimensions == 2;
  d.other = d.with_other ? 1 - along : along;
  d.others = d.with_other ? space.shape[d.other] : 1;
  for (const VariedInput& v : space.varied) {
    if (&v == d.velocity) continue;
    if (v.strides[along] != 0) return std::nullopt;
    d.before.push_back(&v);
  }
  std::sort(d.before.begin(), d.before.end(),
            [](const VariedInput* a, const VariedInput* b) { return a->question < b->question; });
  const std::size_t velocities = space.shape[along];
  d.kept.assign(velocities, 0);
  d.accepted.assign(velocities, false);
  for (std::size_t m = 0; m < velocities; ++m) {
    const float typed =
        d.velocity->values[static_cast<std::ptrdiff_t>(m) * d.velocity->strides[along]];
    float kept = 0;
    // A plain range reads nothing the run holds.
    d.accepted[m] = accept_entry(rule, typed, kStartupParameters, kept);
    d.kept[m] = kept;
  }
  return d;
}

void type_before_velocity(const VelocityDimension& d, std::size_t i, RunEntries& e) {
  for (const VariedInput* v : d.before) {
    const std::ptrdiff_t at =
        d.with_other ? static_cast<std::ptrdiff_t>(i) * v->strides[d.other] : 0;
    type_varied(e, v->question, v->values[at]);
  }
}

RunsBeforeVelocity::RunsBeforeVelocity(const CoefficientTables& tables, const PointSpace& space,
                                       const VelocityDimension& d, std::size_t jobs)
    : tables_(&tables), space_(&space), d_(&d) {
  const auto accepted = std::find(d.accepted.begin(), d.accepted.end(), true);
  if (accepted != d.accepted.end()) any_velocity_ = d.kept[accepted - d.accepted.begin()];
  if (space.case_count > kSharedRuns / d.others) return;
  all_.resize(space.case_count * d.others);
  const ChunkPlan plan = plan_chunks(all_.size(), kSharedRunsPerChunk, false, jobs);
  run_ordered_chunks(
      plan,
      [&](std::size_t k, std::size_t) {
        const std::size_t first = k * plan.chunk_points;
        const std::size_t end = std::min(all_.size(), first + plan.chunk_points);
        for (std::size_t n = first; n < end; ++n) all_[n] = work_out(n / d.others, n % d.others);
      },
      [](std::size_t, std::size_t) { return true; });
}

RunBeforeVelocity RunsBeforeVelocity::work_out(std::size_t c, std::size_t i) const {
  RunEntries e;
  space_->case_entries(c, e);
  type_before_velocity(*d_, i, e);
  type_varied(e, Question::VS, any_velocity_);
  RunBeforeVelocity run;
  set_startup_values(run.params);
  const EntriesOutcome outcome = apply_entries(e, run.params);
  run.refused = outcome.refused;
  run.asked = outcome.asked;
  if (run.refused) return run;
  ModelAlongVelocity model;
  run.results = model.run(*tables_, run.params);
  run.page = page_before_velocity(run.params, run.results);
  return run;
}

const RunBeforeVelocity& ChunkRunsBeforeVelocity::own(std::size_t c, std::size_t i) {
  const std::size_t others = runs_.dimension().others;
  if (own_.empty()) {
    std::size_t size = 1;
    while (size < others && size < kOwnRuns) size *= 2;
    own_.resize(size);
    whose_.assign(size, kNone);
  }
  const std::size_t key = c * others + i;
  const std::size_t at = key & (own_.size() - 1);
  if (whose_[at] != key) {
    own_[at] = runs_.work_out(c, i);
    whose_[at] = key;
  }
  return own_[at];
}

}  // namespace nbl::points
