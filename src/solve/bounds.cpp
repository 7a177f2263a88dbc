// Bounds on the true NBL between two runs of one piece of the model.
//
// Within a piece, with every other input held:
// - each covering effect (windscreen, hood, AP cap) is linear in T/D or in the obliquity, or
//   constant. Against the plate every operation that computes it is monotone in IEEE
//   arithmetic, so its value between two candidates lies between its values at them, exactly.
//   Against the obliquity the hood and windscreen tables are read in two columns that may move
//   apart, each exactly monotone; their blend can stray by a few units in the last place of the
//   larger column value, which in these tables is at most twice the smaller one;
// - the bare-nosed NBL rises with the plate within a thickness band: worked out over every
//   band and every T/D row of the tables, half-sine corrections and falling high-obliquity
//   coefficients included, it grows by at least 0.69 of itself per calibre up to 0.9 calibre,
//   and by at least 0.1 beyond, where only the power law is left; the high-obliquity rows join
//   without a step. Its single-precision value is within a few units in the last place of that
//   rising function;
// - against the obliquity the bare-nosed NBL is a constant times the obliquity factor
//   OBCOEF / COSOB, whose coefficient is linear in the obliquity and whose cosine falls.
// So every candidate between lies within the values at the ends widened by kMargin. The true
// NBL is worked out from these bounds by the model's own routine, whose operations are monotone
// in each of them, and judged by the page's own routine, whose verdict through the plate holds
// for every true NBL from 1 ft/sec up to the velocity (or 3500 ft/sec).
#include "solve/bounds.h"

#include <algorithm>
#include <cmath>

#include "model/lookups.h"
#include "model/model.h"
#include "model/post_penetration.h"

namespace nbl::solve {

namespace {

// Relative widening of the bounds: a hundred times the rounding they can carry.
constexpr double kMargin = 1e-5;

struct Range {
  double lo, hi;
};

// The values at the two ends, widened by the margin of the larger.
Range range_of(double x, double y) {
  const double by = kMargin * std::max(std::fabs(x), std::fabs(y));
  return {std::min(x, y) - by, std::max(x, y) + by};
}

// Every obliquity table has its breakpoints on a 2.5-degree grid (the covering tables every
// 5 degrees), and every obliquity threshold of the model and the dialog lies on it too (40, 45,
// 50, ... 75 degrees, 67.5 included). Some of those tests are strict, so a grid point is a piece
// of its own: 2k on the point 2.5 k degrees, 2k + 1 between it and the next.
int obliquity_cell(float OB) {
  const double steps = static_cast<double>(OB) / 2.5;
  return static_cast<int>(std::floor(steps) + std::ceil(steps));
}

// The grid of obliquity cells in candidates: 2.5 degrees in thousandths.
constexpr std::int64_t kObliquityCellCandidates = 2500;

// The bare-nosed NBL between the two runs.
Range bare_nbl_range(const Candidates& c, const CandidateRun& a, const CandidateRun& b) {
  if (c.input() == SolvedInput::Thickness) {
    return range_of(a.model.NBLM79RAW, b.model.NBLM79RAW);
  }
  const RunParameters& p = a.params;
  const float OBFACTOR = lookup_obliquity(c.tables(), p.OB, p.TDRAW, p.COSOB).OBFACTOR;
  const double scale = static_cast<double>(a.model.NBLM79RAW) / OBFACTOR;
  // The factor's own operations: OBCOEF over COSOB, stored as a float.
  const auto factor = [](float OBCOEF, float COSOB) {
    return static_cast<float>(static_cast<double>(OBCOEF) / COSOB);
  };
  const float OBCOEFLO = std::min(a.model.OBCOEF, b.model.OBCOEF);
  const float OBCOEFHI = std::max(a.model.OBCOEF, b.model.OBCOEF);
  const float COSOBLO = std::min(a.params.COSOB, b.params.COSOB);
  const float COSOBHI = std::max(a.params.COSOB, b.params.COSOB);
  return range_of(scale * factor(OBCOEFLO, COSOBHI), scale * factor(OBCOEFHI, COSOBLO));
}

// The run of candidate a with the model's bounds in place of its own values, worked out to the
// page's verdict as every candidate is.
CandidateRun bound_run(const Candidates& c, const CandidateRun& a, float NBLM79RAW, float WSEFFECT,
                       float HOODEFFECT, float CAPEFFECT) {
  CandidateRun r = a;
  r.model.NBLM79RAW = NBLM79RAW;
  r.model.WSEFFECT = WSEFFECT;
  r.model.HOODEFFECT = HOODEFFECT;
  r.model.CAPEFFECT = CAPEFFECT;
  compute_true_nbl(c.tables(), r.params, r.model);
  set_penetration_mode(r.params, r.model);
  r.page = compute_page_verdict(r.params, r.model);
  return r;
}

}  // namespace

bool Piece::operator==(const Piece& o) const {
  return band == o.band && covering_column == o.covering_column &&
         obliquity_cell == o.obliquity_cell && WSDESTROYED == o.WSDESTROYED &&
         CAPSHAT == o.CAPSHAT && DECAPPED == o.DECAPPED && EDGEHIT == o.EDGEHIT;
}

Piece piece_of(const Candidates& c, const CandidateRun& run) {
  const RunParameters& p = run.params;
  Piece piece;
  piece.band = lookup_band(c.tables(), p.TDRAW, p.T, p.D).BAND;
  piece.covering_column = find_covering_cell(c.tables(), p.TD, p.OB, true).COVCOL;
  piece.obliquity_cell = obliquity_cell(p.OB);
  piece.WSDESTROYED = p.WSDESTROYED;
  piece.CAPSHAT = p.CAPSHAT;
  piece.DECAPPED = p.DECAPPED;
  piece.EDGEHIT = p.EDGEHIT;
  return piece;
}

bool in_other_obliquity_cells(const Candidates& c, const Probe& a, const Probe& b) {
  return c.input() == SolvedInput::Obliquity && a.piece.obliquity_cell != b.piece.obliquity_cell;
}

bool differ_beyond_obliquity_cell(const Piece& a, const Piece& b) {
  Piece b_in_cell = b;
  b_in_cell.obliquity_cell = a.obliquity_cell;
  return !(a == b_in_cell);
}

std::int64_t split_between(const Candidates& c, const Probe& a, const Probe& b) {
  const std::int64_t i = a.run.index, j = b.run.index;
  std::int64_t split = i + (j - i) / 2;
  if (in_other_obliquity_cells(c, a, b)) {
    // A grid point is a piece of its own; an open cell ends just before the next grid point.
    const std::int64_t next_point = (i / kObliquityCellCandidates + 1) * kObliquityCellCandidates;
    split = i % kObliquityCellCandidates == 0 ? i + 1 : next_point - 1;
    if (split == i) split = next_point;
  }
  return split > i && split < j ? split : i + (j - i) / 2;
}

Settled settle_between(const Candidates& c, const CandidateRun& a, const CandidateRun& b) {
  const Range bare = bare_nbl_range(c, a, b);
  const Range ws = range_of(a.model.WSEFFECT, b.model.WSEFFECT);
  const Range hood = range_of(a.model.HOODEFFECT, b.model.HOODEFFECT);
  const Range cap = range_of(a.model.CAPEFFECT, b.model.CAPEFFECT);
  const CandidateRun lo = bound_run(c, a, static_cast<float>(bare.lo), static_cast<float>(ws.lo),
                                    static_cast<float>(hood.lo), static_cast<float>(cap.lo));
  const CandidateRun hi = bound_run(c, a, static_cast<float>(bare.hi), static_cast<float>(ws.hi),
                                    static_cast<float>(hood.hi), static_cast<float>(cap.hi));
  // The true NBL is the sum of the effects times the base; both must stay positive for the
  // bounds to hold between, and a true NBL of 1 ft/sec or more keeps the sum positive.
  if (lo.guarded() || !(lo.model.NBLBASE > 0)) return Settled::Open;
  if (hi.through()) return Settled::AllThrough;
  // The nose-first limit is at most 1.86 times the true NBL (the largest peak coefficient over
  // the smallest high-obliquity one): it stays finite between when twice the upper bound does.
  if (!lo.through() && !hi.guarded() && std::isfinite(2 * hi.model.NBLTRUERAW))
    return Settled::NoneThrough;
  return Settled::Open;
}

}  // namespace nbl::solve
