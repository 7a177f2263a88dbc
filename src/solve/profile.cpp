// The stretches of penetrated candidates, and the reference scan of every candidate.
#include "solve/profile.h"

namespace nbl::solve {

// Calls must come in rising order without overlap, since only the last stretch is compared: 8-9
// after 5-7 extends it to 5-9, while 10-12 after 5-7 starts a new one.
void ProfileBuilder::add(std::int64_t first, std::int64_t last, bool through) {
  if (!through) return;
  std::vector<Stretch>& s = profile_.through;
  if (!s.empty() && s.back().last + 1 == first) {
    s.back().last = last;
  } else {
    s.push_back({first, last});
  }
}

PenetrationProfile scan_profile(const Candidates& candidates) {
  ProfileBuilder builder;
  PenetrationProfile& profile = builder.profile();
  const CandidateGrid& grid = candidates.grid();
  for (std::int64_t i = grid.first; i <= grid.last; ++i) {
    const CandidateRun run = candidates.run(i);
    ++profile.runs;
    if (run.guarded()) {
      profile.guarded = true;
      // Stretches collected before the guarded candidate cover only part of the grid, so they are
      // dropped.
      profile.through.clear();
      break;
    }
    builder.add(i, i, run.through());
  }
  return profile;
}

}  // namespace nbl::solve
