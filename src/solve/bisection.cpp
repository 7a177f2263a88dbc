// The penetration profile by bisection. The thinnest and the thickest candidate (the smallest
// and largest obliquity) are run; between two candidates that were run, either they lie in one
// piece of the model and their bounds settle every candidate between (bounds.cpp), or the
// candidate halfway is run and both halves are taken in turn. Every change of piece and every
// change of verdict is thus narrowed down to two neighbouring candidates that were both run,
// and every candidate whose page is guarded is run itself: the answer is the scan's.
#include "solve/bounds.h"
#include "solve/profile.h"

namespace nbl::solve {

namespace {

class Bisection {
 public:
  explicit Bisection(const Candidates& candidates) : candidates_(candidates) {}

  // Runs candidate i; false when its page is guarded, which ends the solve.
  bool probe(std::int64_t i, Probe& p) {
    p.run = candidates_.run(i);
    ++builder_.profile().runs;
    if (p.run.guarded()) return false;
    p.piece = piece_of(candidates_, p.run);
    return true;
  }

  // Every candidate after a up to b (both run, a below b) into the profile; false on a guard.
  bool after(const Probe& a, const Probe& b) {
    const std::int64_t i = a.run.index, j = b.run.index;
    if (j - i > 1) {
      const bool same_piece = a.piece == b.piece;
      const Settled s = same_piece ? settle_between(candidates_, a.run, b.run) : Settled::Open;
      if (s == Settled::Open) {
        Probe mid;
        const std::int64_t m = same_piece ? i + (j - i) / 2 : split_between(candidates_, a, b);
        return probe(m, mid) && after(a, mid) && after(mid, b);
      }
      builder_.add(i + 1, j - 1, s == Settled::AllThrough);
    }
    builder_.add(j, j, b.run.through());
    return true;
  }

  PenetrationProfile& profile() { return builder_.profile(); }
  void add(const Probe& p) { builder_.add(p.run.index, p.run.index, p.run.through()); }

 private:
  const Candidates& candidates_;
  ProfileBuilder builder_;
};

}  // namespace

PenetrationProfile bisect_profile(const Candidates& candidates) {
  const CandidateGrid& grid = candidates.grid();
  Bisection bisection(candidates);
  PenetrationProfile& profile = bisection.profile();
  if (grid.size() == 0) return profile;
  Probe first, last;
  bool unguarded = bisection.probe(grid.first, first);
  if (unguarded) {
    bisection.add(first);
    unguarded =
        grid.size() == 1 || (bisection.probe(grid.last, last) && bisection.after(first, last));
  }
  if (!unguarded) {
    profile.guarded = true;
    profile.through.clear();
  }
  return profile;
}

}  // namespace nbl::solve
