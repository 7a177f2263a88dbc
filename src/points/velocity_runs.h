// Runs of a space along the striking velocity: the velocity is the dialog's
// last question, its rule a plain range that reads nothing else the run
// holds, and only the penetration mode and the page's velocity lines read it.
// So with the velocity varied along a dimension of its own, each velocity is
// kept or refused once, and the walk of the dialog and the model's share that
// reads no velocity run once for each value of the other varied inputs in
// each case; each point then costs its penetration mode and page alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "dialog/entries.h"
#include "model/coefficient_tables.h"
#include "model/model_results.h"
#include "model/post_penetration.h"
#include "model/run_parameters.h"
#include "points/point_space.h"
#include "points/run_points.h"
#include "report/page_values.h"

namespace nbl::points {

// The velocity's dimension of a space, where the space runs along it.
struct VelocityDimension {
  const VariedInput* velocity = nullptr;
  std::size_t along = 0;    // the velocity's dimension
  bool with_other = false;  // a second dimension, along which the other inputs vary
  std::size_t other = 0;    // that dimension
  std::size_t others = 1;   // values along it; 1 without one
  // Each velocity as the dialog keeps it; `accepted[m]` false where refused.
  std::vector<float> kept;
  std::vector<bool> accepted;
  // The inputs typed before the velocity, in the order of their questions.
  std::vector<const VariedInput*> before;
};

// The space's velocity dimension: one or two dimensions, the velocity varied
// along one of them alone, its rule a plain range; else nothing.
std::optional<VelocityDimension> velocity_dimension(const PointSpace& space);

// A case's entries with the inputs before the velocity typed at index i of
// the other dimension.
void type_before_velocity(const VelocityDimension& d, std::size_t i, RunEntries& e);

// The run of one value of the other inputs up to its velocity: the record at
// an accepted velocity after the model's share that reads none, and the
// model's results there.
struct RunBeforeVelocity {
  RunParameters params;
  ModelResults results;
  PageBeforeVelocity page;
  std::optional<Question> refused;  // the walk stopped before the velocity
  std::uint32_t asked = 0;          // the questions the walk asked, the velocity's among them
};

// Those runs for every case and value of the other inputs, worked out once
// (on `jobs` threads) and shared by every thread when there are few enough of
// them (they only read them then); else each chunk works out those it meets.
class RunsBeforeVelocity {
 public:
  RunsBeforeVelocity(const CoefficientTables& tables, const PointSpace& space,
                     const VelocityDimension& d, std::size_t jobs = 1);
  // The run of case c at index i of the other dimension, when shared.
  const RunBeforeVelocity* shared(std::size_t c, std::size_t i) const {
    return all_.empty() ? nullptr : &all_[c * d_->others + i];
  }
  RunBeforeVelocity work_out(std::size_t c, std::size_t i) const;
  const VelocityDimension& dimension() const { return *d_; }

 private:
  const CoefficientTables* tables_;
  const PointSpace* space_;
  const VelocityDimension* d_;
  float any_velocity_ = 0;  // one the rule accepts
  std::vector<RunBeforeVelocity> all_;
};

// The runs one chunk reads: the shared ones, or its own, the last ones it
// worked out, a few hundred kilobytes at most.
class ChunkRunsBeforeVelocity {
 public:
  explicit ChunkRunsBeforeVelocity(const RunsBeforeVelocity& runs) : runs_(runs) {}
  const RunBeforeVelocity& at(std::size_t c, std::size_t i) {
    if (const RunBeforeVelocity* run = runs_.shared(c, i)) return *run;
    return own(c, i);
  }

 private:
  const RunBeforeVelocity& own(std::size_t c, std::size_t i);

  const RunsBeforeVelocity& runs_;
  std::vector<RunBeforeVelocity> own_;
  std::vector<std::size_t> whose_;  // c * others + i of each, or kNone
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
};

// Points first to end - 1 along the velocity: `visit(n, case_index, place,
// asked, p, m, v)` as run_points gives them, bit for bit, `asked` the
// questions the walk asked up to the velocity (the same at every velocity). The points of a run up
// to the velocity that follow each other are worked out a block at a time, their exit lines
// together.
template <typename Visit>
std::optional<RefusedPoint> run_along_velocity(const RunsBeforeVelocity& all,
                                               const PointSpace& space, std::size_t first,
                                               std::size_t end, Visit&& visit) {
  constexpr std::size_t kBlock = 64;
  if (first >= end) return std::nullopt;
  const VelocityDimension& d = all.dimension();
  ChunkRunsBeforeVelocity runs(all);
  const std::size_t dimensions = space.shape.size();
  std::size_t place[2] = {0, 0};
  space.place_of(first, place);
  std::size_t c = first / space.points_per_case();
  float velocities[kBlock];
  float modes[kBlock];
  PageValues pages[kBlock];
  for (std::size_t n = first; n < end;) {
    const std::size_t i = d.with_other ? place[d.other] : 0;
    const std::size_t block_case = c;
    const RunBeforeVelocity& before = runs.at(c, i);
    if (before.refused) return RefusedPoint{n, *before.refused};
    // The block: the points from n on with this run up to the velocity, up to
    // the first velocity refused. Only the velocity's index changes along it,
    // by one from point to point.
    std::size_t at[2] = {place[0], place[1]};
    const std::size_t block_start = place[d.along];
    std::size_t count = 0;
    bool refused = false;
    for (;;) {
      const std::size_t m = place[d.along];
      if (!d.accepted[m]) {
        refused = true;
        break;
      }
      velocities[count++] = d.kept[m];
      // The next place, the last dimension fastest.
      for (std::size_t k = dimensions; k-- > 0;) {
        if (++place[k] < space.shape[k]) break;
        place[k] = 0;
        if (k == 0) ++c;
      }
      if (n + count == end || count == kBlock || c != block_case ||
          (d.with_other && place[d.other] != i))
        break;
    }
    RunParameters p = before.params;
    ModelResults r = before.results;
    compute_pages_along_velocity(p, r, before.page, velocities, count, pages, modes);
    for (std::size_t k = 0; k < count; ++k) {
      p.VS = velocities[k];
      r.PENMODE = modes[k];
      at[d.along] = block_start + k;
      visit(n + k, block_case, static_cast<const std::size_t*>(at), before.asked, p,
            static_cast<const ModelResults&>(r), static_cast<const PageValues&>(pages[k]));
    }
    n += count;
    if (refused) return RefusedPoint{n, Question::VS};
  }
  return std::nullopt;
}

}  // namespace nbl::points
