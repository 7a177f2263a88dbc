// The checks of the pieces over a scan of every candidate.
#include "support/solve_checks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/lookups.h"
#include "support/seeded_rng.h"
#include "sweep/solve_bounds.h"

namespace nbl::testing {

namespace {

using sweep::CandidateRun;
using sweep::Candidates;
using sweep::Piece;

// One effect's direction within a piece: it may rise or fall, but not both.
class Direction {
 public:
  void start(float v) {
    last_ = v;
    rose_ = fell_ = false;
  }
  bool turned_back(float v) {
    rose_ = rose_ || v > last_;
    fell_ = fell_ || v < last_;
    last_ = v;
    return rose_ && fell_;
  }

 private:
  float last_ = 0;
  bool rose_ = false, fell_ = false;
};

// Within the piece so far: the bare-nosed NBL's stray and the effects' directions.
class PieceWatch {
 public:
  explicit PieceWatch(const Candidates& c) : c_(c) {}

  void start(const CandidateRun& r) {
    peak_ = r.model.NBLM79RAW;
    per_factor_ = per_factor(r);
    ws_.start(r.model.WSEFFECT);
    hood_.start(r.model.HOODEFFECT);
    cap_.start(r.model.CAPEFFECT);
  }

  void next(const CandidateRun& r, PieceFindings& f) {
    const double bare = r.model.NBLM79RAW;
    double stray;
    if (c_.input() == sweep::SolvedInput::Thickness) {
      stray = bare < peak_ ? (peak_ - bare) / std::fabs(peak_) : 0;
      peak_ = std::max(peak_, bare);
    } else {
      stray = std::fabs(per_factor(r) - per_factor_) / std::fabs(per_factor_);
    }
    if (std::isfinite(stray)) f.bare_stray = std::max(f.bare_stray, stray);
    // Every effect is looked at: no short cut past the first that turns.
    const bool ws = ws_.turned_back(r.model.WSEFFECT);
    const bool hood = hood_.turned_back(r.model.HOODEFFECT);
    const bool cap = cap_.turned_back(r.model.CAPEFFECT);
    if (ws || hood || cap) ++f.effect_turns;
  }

 private:
  double per_factor(const CandidateRun& r) const {
    const RunParameters& p = r.params;
    return r.model.NBLM79RAW / lookup_obliquity(c_.tables(), p.OB, p.TDRAW, p.COSOB).OBFACTOR;
  }

  const Candidates& c_;
  double peak_ = 0, per_factor_ = 0;
  Direction ws_, hood_, cap_;
};

}  // namespace

PieceFindings check_pieces(const Candidates& c, std::uint64_t seed, int pairs) {
  PieceFindings f;
  sweep::ProfileBuilder builder;
  const std::int64_t first = c.grid().first;
  // Up to the first guarded candidate: whether each is through, where its piece begins.
  std::vector<std::int64_t> through_before = {0};
  std::vector<std::int64_t> piece_start;
  Piece piece;
  PieceWatch watch(c);
  for (std::int64_t i = first; i <= c.grid().last; ++i) {
    const CandidateRun r = c.run(i);
    ++builder.profile().runs;
    if (r.guarded()) {
      builder.profile().guarded = true;
      builder.profile().through.clear();
      break;
    }
    builder.add(i, i, r.through());
    through_before.push_back(through_before.back() + (r.through() ? 1 : 0));
    const Piece here = sweep::piece_of(c, r);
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
    const sweep::Settled s = sweep::settle_between(c, c.run(i), c.run(j));
    if (s == sweep::Settled::Open) continue;
    ++f.pairs_settled;
    const std::int64_t through = through_before[j - first] - through_before[i - first + 1];
    if (through != (s == sweep::Settled::AllThrough ? j - i - 1 : 0)) ++f.settled_wrongly;
  }
  return f;
}

}  // namespace nbl::testing
