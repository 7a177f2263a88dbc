// Which candidates of an inverse question the shell goes through: the stretches of penetrated
// candidates, worked out by running every candidate (the reference) or by bisection between
// candidates whose runs bound everything between them.
#pragma once

#include <cstdint>
#include <vector>

#include "solve/bounds.h"
#include "solve/candidates.h"

namespace nbl::solve {

// Candidates first to last, all penetrated.
struct Stretch {
  std::int64_t first = 0;
  std::int64_t last = 0;
  bool operator==(const Stretch& o) const { return first == o.first && last == o.last; }
};

struct PenetrationProfile {
  // A candidate's page stops before its verdict: the question has no answer, and the
  // stretches say nothing.
  bool guarded = false;
  std::vector<Stretch> through;  // rising, none touching the next
  std::int64_t runs = 0;         // candidates run to find it; not part of the answer

  // The same answer, however many runs it took.
  bool operator==(const PenetrationProfile& o) const {
    return guarded == o.guarded && (guarded || through == o.through);
  }
};

// Collects verdicts in rising candidate order into maximal stretches.
class ProfileBuilder {
 public:
  void add(std::int64_t first, std::int64_t last, bool through);
  PenetrationProfile& profile() { return profile_; }

 private:
  PenetrationProfile profile_;
};

// The reference: every candidate run in turn, up to the first guarded one.
PenetrationProfile scan_profile(const Candidates& candidates);

// What one solve leaves the next along a varied input: the candidates on either side of each
// change of piece or of verdict it found. Where the next point's pieces and verdicts change at
// or near the same candidates, running those first proves most of its answer at once.
// Along the striking velocity it also keeps the candidates run, whose NBL values and covering
// effects do not change with it, and the answer, which only grows as the velocity rises.
class WarmStart {
 public:
  const std::vector<std::int64_t>& marks() const { return marks_; }
  void clear() {
    solved_ = false;
    marks_.clear();
    runs_.clear();
    through_.clear();
  }

 private:
  friend class Bisection;
  bool solved_ = false;              // a solve left what follows
  std::vector<std::int64_t> marks_;  // rising
  // The held record of the solve before, and its runs.
  RunParameters held_;
  std::vector<Probe> runs_;       // by rising candidate
  std::vector<Stretch> through_;  // the answer
};

// The same answer from a few hundred runs at most for most points: see bisection.cpp. With a
// warm start, the candidates it marks are run first, and it is left with this solve's marks;
// the answer is the same from any start.
PenetrationProfile bisect_profile(const Candidates& candidates, WarmStart* warm = nullptr);

}  // namespace nbl::solve
