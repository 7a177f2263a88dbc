// Seeded random runs for the inverse questions: every covering (windscreen, hood, AP cap 1 or 2
// with its options), diameters from 0.3 to 18 inches, every obliquity, plates from 0.002 to 6
// calibres, and a few runs whose pages are guarded.
#pragma once

#include <cstdint>
#include <optional>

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

}  // namespace nbl::testing
