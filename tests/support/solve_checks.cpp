// The checks of the pieces over a scan of every candidate.
#include "support/solve_checks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/lookups.h"
#include "solve/bounds.h"
#include "support/seeded_rng.h"

namespace nbl::testing {

namespace {

using solve::CandidateRun;
using solve::Candidates;
using solve::Piece;

// One value within a piece: how far it has risen and fallen. A monotone value only does one
// of them, but for rounding.
class Excursion {
 public:
  void start(float v) {
    lo_ = hi_ = v;
    rise_ = fall_ = 0;
  }
  double turn(float v) {
    rise_ = std::max(rise_, v - lo_);
    fall_ = std::max(fall_, hi_ - v);
    lo_ = std::min(lo_, static_cast<double>(v));
    hi_ = std::max(hi_, static_cast<double>(v));
    const double scale = std::max(std::fabs(lo_), std::fabs(hi_));
    return scale > 0 ? std::min(rise_, fall_) / scale : 0;
  }

 private:
  double lo_ = 0, hi_ = 0, rise_ = 0, fall_ = 0;
};

// Within the piece so far: how the bare-nosed NBL and the covering effects have moved.
class PieceWatch {
 public:
  explicit PieceWatch(const solve::Candidates& c) : c_(c) {}

  void start(const solve::CandidateRun& r) {
    bare_.start(r.model.NBLM79RAW);
    per_factor_ = per_factor(r);
    ws_.start(r.model.WSEFFECT);
    hood_.start(r.model.HOODEFFECT);
    cap_.start(r.model.CAPEFFECT);
  }

  void next(const solve::CandidateRun& r, PieceFindings& f) {
    const double stray = c_.input() == solve::SolvedInput::Thickness
                             ? bare_.turn(r.model.NBLM79RAW)
                             : std::fabs(per_factor(r) - per_factor_) / std::fabs(per_factor_);
    if (std::isfinite(stray)) f.bare_stray = std::max(f.bare_stray, stray);
    for (const double turn : {ws_.turn(r.model.WSEFFECT), hood_.turn(r.model.HOODEFFECT),
                              cap_.turn(r.model.CAPEFFECT)}) {
      if (std::isfinite(turn)) f.effect_stray = std::max(f.effect_stray, turn);
    }
  }

 private:
  double per_factor(const solve::CandidateRun& r) const {
    const RunParameters& p = r.params;
    return r.model.NBLM79RAW / lookup_obliquity(c_.tables(), p.OB, p.TDRAW, p.COSOB).OBFACTOR;
  }

  const solve::Candidates& c_;
  double per_factor_ = 0;
  Excursion bare_, ws_, hood_, cap_;
};

}  // namespace

PieceFindings check_pieces(const solve::Candidates& c, std::uint64_t seed, int pairs) {
  PieceFindings f;
  solve::ProfileBuilder builder;
  const std::int64_t first = c.grid().first;
  // Up to the first guarded candidate: whether each is through, where its piece begins.
  std::vector<std::int64_t> through_before = {0};
  std::vector<std::int64_t> piece_start;
  solve::Piece piece;
  PieceWatch watch(c);
  for (std::int64_t i = first; i <= c.grid().last; ++i) {
    const solve::CandidateRun r = c.run(i);
    ++builder.profile().runs;
    if (r.guarded()) {
      builder.profile().guarded = true;
      builder.profile().through.clear();
      break;
    }
    builder.add(i, i, r.through());
    through_before.push_back(through_before.back() + (r.through() ? 1 : 0));
    const solve::Piece here = solve::piece_of(c, r);
    if (i == first || !(here == piece)) {
      piece = here;
      watch.start(r);
      piece_start.push_back(i);
    } else {
      watch.next(r, f);
      piece_start.push_back(piece_start.back());
    }
  }
  f.scan = builder.profile();

  const auto count = static_cast<std::int64_t>(piece_start.size());
  Rng rng(seed);
  for (int n = 0; n < pairs && count > 2; ++n) {
    // A candidate, and one at least two further on in its piece.
    const std::int64_t j = first + static_cast<std::int64_t>(rng.unit() * count);
    const std::int64_t start = piece_start[j - first];
    if (j - start < 2) continue;
    const std::int64_t i = start + static_cast<std::int64_t>(rng.unit() * (j - 1 - start));
    const solve::Settled s = solve::settle_between(c, c.run(i), c.run(j));
    if (s == solve::Settled::Open) continue;
    ++f.pairs_settled;
    const std::int64_t through = through_before[j - first] - through_before[i - first + 1];
    if (through != (s == solve::Settled::AllThrough ? j - i - 1 : 0)) ++f.settled_wrongly;
  }
  return f;
}

}  // namespace nbl::testing
