// The penetration profile by bisection. The thinnest and the thickest candidate (the smallest
// and largest obliquity) are run, and with a warm start the candidates it marks; between two
// neighbouring candidates that were run, either they lie in one piece of the model and their
// bounds settle every candidate between (bounds.cpp), or a candidate between is run and both
// parts are taken in turn. Every change of piece and every change of verdict is thus narrowed
// down to two neighbouring candidates that were both run, and every candidate whose page is
// guarded is run itself: the answer is the scan's, whichever candidates were run first.
//
// Cold, the candidate run between is the one halfway. Warm, the changes are expected close to
// the marks, so between two of them the candidates run are close to the ends at first and
// farther on as long as nothing is found: one, two, four ... candidates in from each end. And
// where the held record differs from the one before only in the striking velocity, a candidate
// run before is taken up again with only its penetration mode and page worked out anew, and the
// stretches whose verdict cannot have changed are taken as they were (known_stretches).
#include <algorithm>

#include "model/model_along_velocity.h"
#include "solve/bounds.h"
#include "solve/profile.h"

namespace nbl::solve {

namespace {

// How far in from each end of a stretch its next candidate is run; 0 for neither: halfway.
struct Reach {
  std::int64_t from_a = 0, from_b = 0;
};

}  // namespace

class Bisection {
 public:
  Bisection(const Candidates& candidates, const WarmStart* warm) : candidates_(candidates) {
    if (warm && warm->solved_ && same_but_velocity(warm->held_, candidates.held())) {
      kept_ = &warm->runs_;
      kept_through_ = &warm->through_;
      kept_velocity_ = warm->held_.VS;
    }
    if (warm) run_.reserve(warm->runs_.size() + warm->runs_.size() / 2);
  }

  // Runs candidate i, or takes it from an earlier solve at another velocity; false when its
  // page is guarded, which ends the solve.
  bool probe(std::int64_t i, Probe& p) {
    ++builder_.profile().runs;
    if (const Probe* k = kept(i)) {
      candidates_.at_this_velocity(k->run, p.run);
      p.piece = k->piece;  // read from the inputs and the plate, not the velocity
    } else {
      candidates_.run_to_verdict(i, p.run);
      if (!p.run.guarded()) p.piece = piece_of(candidates_, p.run);
    }
    return !p.run.guarded();
  }

  // Every candidate after a up to b (both run, a below b) into the profile; false on a guard.
  bool after(const Probe& a, const Probe& b, Reach reach = {}) {
    const std::int64_t i = a.run.index, j = b.run.index;
    if (j - i > 1) {
      const bool same_piece = a.piece == b.piece;
      const Settled s = same_piece ? settle_between(candidates_, a.run, b.run) : Settled::Open;
      if (s == Settled::Open) {
        Probe mid;
        // A cell of the obliquity grid ends where it is known to: run there, and go on as before
        // from the end that was reached for.
        if (in_other_obliquity_cells(candidates_, a, b))
          return probe(split_between(candidates_, a, b), mid) && after(a, mid, {reach.from_a, 0}) &&
                 after(mid, b, {0, reach.from_b});
        if ((reach.from_a > 0 || reach.from_b > 0) && j - i > reach.from_a + reach.from_b + 1)
          return near_ends(a, b, reach);
        const std::int64_t m = same_piece ? i + (j - i) / 2 : split_between(candidates_, a, b);
        return probe(m, mid) && after(a, mid) && after(mid, b);
      }
      builder_.add(i + 1, j - 1, s == Settled::AllThrough);
    }
    mark(a, b);
    builder_.add(j, j, b.run.through());
    run_.push_back(b);
    return true;
  }

  // From the candidates `reach` in from the ends of a to b, on to twice as far in between.
  bool near_ends(const Probe& a, const Probe& b, Reach reach) {
    Probe left = a, right = b;
    if (reach.from_a > 0 && !probe(a.run.index + reach.from_a, left)) return false;
    if (reach.from_b > 0 && !probe(b.run.index - reach.from_b, right)) return false;
    return (reach.from_a == 0 || after(a, left)) &&
           after(left, right, {2 * reach.from_a, 2 * reach.from_b}) &&
           (reach.from_b == 0 || after(right, b));
  }

  // Candidates from to to: those two and the marks between run, rising, and each stretch
  // between them taken in turn, reached for from the marks and from the ends asked for.
  bool stretch(std::int64_t from, std::int64_t to, const std::vector<std::int64_t>& marks,
               bool reach_from_ends) {
    Probe before;
    if (!probe(from, before)) return false;
    add(before);
    if (to == from) return true;
    bool before_marked = reach_from_ends;
    for (auto m = std::upper_bound(marks.begin(), marks.end(), from); m != marks.end() && *m < to;
         ++m) {
      Probe p;
      if (!probe(*m, p) || !after(before, p, {before_marked ? 1 : 0, 1})) return false;
      before = p;
      before_marked = true;
    }
    Probe last;
    return probe(to, last) && after(before, last, {before_marked ? 1 : 0, reach_from_ends ? 1 : 0});
  }

  // Candidates from to to, all known to be through or all not, without a run.
  void known(std::int64_t from, std::int64_t to, bool through) { builder_.add(from, to, through); }

  // Along the velocity, from the solve before: the stretches whose verdict is known already.
  // A page's NBL values and its guards read no velocity (whether the nose-first line is printed
  // does not either: the penetration mode reads the velocity only between its two modes that
  // print it), and through is an "impossible" never and a V/TN of 1 or more, which only rises
  // with the velocity. So at a velocity as high, every candidate through before is through
  // again; at one as low, every one not through is not through again; and no candidate is
  // guarded, since none was.
  bool known_stretches(std::vector<Stretch>& found, bool& through) const {
    if (!kept_) return false;
    through = candidates_.held().VS >= kept_velocity_;
    const CandidateGrid& grid = candidates_.grid();
    if (through) {
      found = *kept_through_;
      return true;
    }
    std::int64_t next = grid.first;
    for (const Stretch& s : *kept_through_) {
      if (s.first > next) found.push_back({next, s.first - 1});
      next = s.last + 1;
    }
    if (next <= grid.last) found.push_back({next, grid.last});
    return true;
  }

  PenetrationProfile& profile() { return builder_.profile(); }
  // This solve's marks, runs and stretches for the next; the runs before are dropped.
  void keep(WarmStart& warm) {
    warm.marks_.swap(marks_);
    warm.runs_.swap(run_);
    warm.through_ = builder_.profile().through;
    warm.held_ = candidates_.held();
    warm.solved_ = true;
  }

 private:
  // The first candidate of a stretch, run.
  void add(const Probe& p) {
    builder_.add(p.run.index, p.run.index, p.run.through());
    run_.push_back(p);
  }

  const Probe* kept(std::int64_t i) const {
    if (!kept_) return nullptr;
    const auto k =
        std::lower_bound(kept_->begin(), kept_->end(), i,
                         [](const Probe& p, std::int64_t index) { return p.run.index < index; });
    return k != kept_->end() && k->run.index == i ? &*k : nullptr;
  }

  // Neighbours run, in rising order: a change of piece or verdict between them is marked, but
  // for the ends of the obliquity grid's cells, which are found without searching.
  void mark(const Probe& a, const Probe& b) {
    if (!differ_beyond_obliquity_cell(a.piece, b.piece) && a.run.through() == b.run.through())
      return;
    if (marks_.empty() || marks_.back() != a.run.index) marks_.push_back(a.run.index);
    marks_.push_back(b.run.index);
  }

  const Candidates& candidates_;
  ProfileBuilder builder_;
  std::vector<std::int64_t> marks_;
  const std::vector<Probe>* kept_ = nullptr;            // the solve before's, at another velocity
  const std::vector<Stretch>* kept_through_ = nullptr;  // its answer
  float kept_velocity_ = 0;
  std::vector<Probe> run_;  // the candidates this solve ran, rising, taken in the profile
};

PenetrationProfile bisect_profile(const Candidates& candidates, WarmStart* warm) {
  const CandidateGrid& grid = candidates.grid();
  Bisection bisection(candidates, warm);
  PenetrationProfile& profile = bisection.profile();
  if (grid.size() == 0) {
    if (warm) warm->clear();
    return profile;
  }
  static const std::vector<std::int64_t> kNoMarks;
  const std::vector<std::int64_t>& marks = warm ? warm->marks() : kNoMarks;
  std::vector<Stretch> known;
  bool known_through = false;
  bool unguarded = true;
  if (!bisection.known_stretches(known, known_through)) {
    unguarded = bisection.stretch(grid.first, grid.last, marks, false);
  } else {
    // The stretches between those known, each bisected from its ends and the marks within.
    std::int64_t next = grid.first;
    for (const Stretch& k : known) {
      if (k.first > next) unguarded = bisection.stretch(next, k.first - 1, marks, true);
      if (!unguarded) break;
      bisection.known(k.first, k.last, known_through);
      next = k.last + 1;
    }
    if (unguarded && next <= grid.last) unguarded = bisection.stretch(next, grid.last, marks, true);
  }
  if (!unguarded) {
    profile.guarded = true;
    profile.through.clear();
  }
  if (warm) {
    if (unguarded) {
      bisection.keep(*warm);
    } else {
      warm->clear();
    }
  }
  return profile;
}

}  // namespace nbl::solve
