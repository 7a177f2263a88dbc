// Seeded random runs for the inverse questions: every covering (windscreen, hood, AP cap 1 or 2
// with its options), diameters from 0.3 to 18 inches, every obliquity, plates from 0.002 to 6
// calibres, and a few runs whose pages are guarded.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "dialog/entries.h"
#include "model/run_parameters.h"
#include "solve/candidates.h"

namespace nbl::testing {

struct SolvePoint {
  RunEntries entries;  // the answers, on the start-up values; the solved input is not typed
  RunParameters held;  // the record the dialog makes of them
};

// The point of this seed for a solve of `input`, of a random diameter or of the one given;
// always one the dialog accepts.
SolvePoint random_solve_point(std::uint64_t seed, solve::SolvedInput input,
                              std::optional<float> diameter = std::nullopt);

// The held records of a sweep along one input from the point of this seed, as a sweep's points
// follow each other: the input (any numeric question the point's dialog asks, the solved one
// aside) stepped from its value by a small step a few dozen times, the points the dialog refuses
// left out.
struct SolveSweep {
  Question varied = Question::VS;
  std::vector<RunParameters> held;
};
SolveSweep random_solve_sweep(std::uint64_t seed, solve::SolvedInput input, int points);

// The held records of one plate along a range table, for a thickness solve: the obliquity (to 3
// decimals) and the whole striking velocity both changing a little from range to range, as the
// fall and the velocity do along the table, and the plate's obliquity turning either way.
std::vector<RunParameters> random_zone_path(std::uint64_t seed, int ranges);

}  // namespace nbl::testing
