// What the bisection of the inverse questions rests on, checked over every candidate of a run:
// within each piece of the model no covering effect turns back and the bare-nosed NBL keeps to
// its bound (rising with the plate, or a constant times the obliquity factor), both but for
// rounding well inside the bounds' margin; and two candidates of one piece settle the
// candidates between them as the scan finds them.
#pragma once

#include <cstdint>

#include "solve/candidates.h"
#include "solve/profile.h"

namespace nbl::testing {

struct PieceFindings {
  solve::PenetrationProfile scan;  // the reference: every candidate run
  // The largest turn within a piece of the bare-nosed NBL (thickness) or of a covering effect:
  // the smaller of its largest rise and its largest fall, relative to its largest value; for
  // an obliquity solve, the bare-nosed NBL's largest relative change against the factor.
  double bare_stray = 0;
  double effect_stray = 0;
  std::int64_t pairs_settled = 0;    // random pairs of one piece that their bounds settled
  std::int64_t settled_wrongly = 0;  // of them, with a candidate between of the other verdict
};

// The scan of every candidate with the checks above, and `pairs` random pairs of candidates of
// one piece (before any guarded candidate) put to the bounds.
PieceFindings check_pieces(const solve::Candidates& candidates, std::uint64_t seed, int pairs);

}  // namespace nbl::testing
