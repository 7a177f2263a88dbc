// Points of a space run one after the other, the one loop of every table of
// runs: each point's record from the walk, then the model (its share that
// reads no striking velocity worked out again only when something else
// changed) and the page's values, or the solver. A point the dialog would not
// get past stops the run and is returned.
#pragma once

#include <cstddef>
#include <optional>

#include "dialog/entries.h"
#include "model/coefficient_tables.h"
#include "model/model_along_velocity.h"
#include "model/model_results.h"
#include "model/run_parameters.h"
#include "points/point_space.h"
#include "points/point_walk.h"
#include "report/page_values.h"
#include "solve/solve.h"

namespace nbl::points {

// A point the dialog refuses: its number and the question.
struct RefusedPoint {
  std::size_t n = 0;
  Question question = Question::D;
};

// The dialog's walk alone on points first to end - 1: `visit(n, walk,
// outcome)` for each one it gets past; the first it does not is returned.
template <typename Visit>
std::optional<RefusedPoint> walk_points(const PointSpace& space, std::size_t first, std::size_t end,
                                        Visit&& visit) {
  PointWalk walk(space, first);
  for (std::size_t n = first; n < end; ++n) {
    RunParameters p;
    const EntriesOutcome outcome = walk.next(p);
    if (outcome.refused) return RefusedPoint{n, *outcome.refused};
    visit(n, walk, outcome);
  }
  return std::nullopt;
}

// Each point run: `visit(n, walk, outcome, p, m, v)` with its record (as the
// page left it), the model's results and the page's values.
template <typename Visit>
std::optional<RefusedPoint> run_points(const CoefficientTables& tables, const PointSpace& space,
                                       std::size_t first, std::size_t end, Visit&& visit) {
  PointWalk walk(space, first);
  ModelAlongVelocity model;
  for (std::size_t n = first; n < end; ++n) {
    RunParameters p;
    const EntriesOutcome outcome = walk.next(p);
    if (outcome.refused) return RefusedPoint{n, *outcome.refused};
    const ModelResults m = model.run(tables, p);
    const PageValues v = compute_page_values(p, m);
    visit(n, walk, outcome, p, m, v);
  }
  return std::nullopt;
}

// Each point solved for `input`: `visit(n, walk, outcome, held, solution)`,
// the held record with the solved input at the value checked. Each solve
// starts from where the point before found its changes.
template <typename Visit>
std::optional<RefusedPoint> solve_points(const CoefficientTables& tables, const PointSpace& space,
                                         std::size_t first, std::size_t end,
                                         solve::SolvedInput input, Visit&& visit) {
  PointWalk walk(space, first);
  solve::WarmStart warm;
  for (std::size_t n = first; n < end; ++n) {
    RunParameters p;
    const EntriesOutcome outcome = walk.next(p);
    if (outcome.refused) return RefusedPoint{n, *outcome.refused};
    const solve::Solution s = solve::solve(tables, p, input, &warm);
    visit(n, walk, outcome, p, s);
  }
  return std::nullopt;
}

}  // namespace nbl::points
