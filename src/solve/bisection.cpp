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
// run before is taken up again with only its penetration mode and page worked out anew.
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
    if (warm && !warm->runs_.empty() && same_but_velocity(warm->held_, candidates.held()))
      kept_ = &warm->runs_;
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

  // The first candidate and the marks of the warm start, rising, then each stretch between,
  // reached for from the marks.
  bool from_marks(const Probe& first, const std::vector<std::int64_t>& marks) {
    const CandidateGrid& grid = candidates_.grid();
    Probe before = first;
    bool before_marked = false;
    for (std::int64_t i : marks) {
      if (i <= before.run.index || i >= grid.last) continue;
      Probe p;
      if (!probe(i, p) || !after(before, p, {before_marked ? 1 : 0, 1})) return false;
      before = p;
      before_marked = true;
    }
    Probe last;
    return probe(grid.last, last) && after(before, last, {before_marked ? 1 : 0, 0});
  }

  PenetrationProfile& profile() { return builder_.profile(); }
  // The first candidate run.
  void add(const Probe& p) {
    builder_.add(p.run.index, p.run.index, p.run.through());
    run_.push_back(p);
  }
  // This solve's marks and runs for the next; the runs before are dropped.
  void keep(WarmStart& warm) {
    warm.marks_.swap(marks_);
    warm.runs_.swap(run_);
    warm.held_ = candidates_.held();
  }

 private:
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
  const std::vector<Probe>* kept_ = nullptr;  // the solve before's, at another velocity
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
  Probe first;
  bool unguarded = bisection.probe(grid.first, first);
  if (unguarded) {
    bisection.add(first);
    if (grid.size() > 1) {
      if (warm && !warm->marks().empty()) {
        unguarded = bisection.from_marks(first, warm->marks());
      } else {
        Probe last;
        unguarded = bisection.probe(grid.last, last) && bisection.after(first, last);
      }
    }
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
