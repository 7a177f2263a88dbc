// The answer to an inverse question from the stretches of penetrated candidates.
#include "solve/solve.h"

namespace nbl::solve {

namespace {

SolvedValue value_of(const Candidates& candidates, const CandidateRun& run) {
  return {CandidateGrid::typed(run.index), candidates.used(run.params)};
}

// Takes the dialog's steps alone, where value_of reads a run already made.
SolvedValue value_at(const Candidates& candidates, std::int64_t i) {
  return {CandidateGrid::typed(i), candidates.used(i)};
}

// On a grid of 1 to 10, stretches 1-4, 6-7 and 9-10 give pen 4, next 6, max 10, two gaps and the
// limit reached; without 1-4, pen is none and next is still 6.
Solution answer(const Candidates& candidates, const PenetrationProfile& profile) {
  Solution s;
  if (profile.guarded) {
    s.guarded = true;
    return s;
  }
  const std::vector<Stretch>& through = profile.through;
  // Past this return front() and back() are valid and size() - 1 cannot wrap.
  if (through.empty()) return s;
  const CandidateGrid& grid = candidates.grid();
  const bool from_thinnest = through.front().first == grid.first;
  if (from_thinnest) {
    // The profile holds only candidate numbers, so this one is run here in full for its record and
    // page.
    s.at_pen = candidates.run(through.front().last);
    s.pen = value_of(candidates, *s.at_pen);
  }
  // The first stretch that begins after a candidate not penetrated.
  const std::size_t resumed = from_thinnest ? 1 : 0;
  if (resumed < through.size()) s.next = value_at(candidates, through[resumed].first);
  s.max = value_at(candidates, through.back().last);
  s.gaps = static_cast<int>(through.size() - 1);
  s.limit = through.back().last == grid.last;
  return s;
}

}  // namespace

Solution solve(const CoefficientTables& tables, const RunParameters& held, SolvedInput input,
               WarmStart* warm) {
  const Candidates candidates(tables, held, input);
  return answer(candidates, bisect_profile(candidates, warm));
}

// Shares answer() with solve, so the two can differ only through their profiles.
Solution solve_by_scan(const CoefficientTables& tables, const RunParameters& held,
                       SolvedInput input) {
  const Candidates candidates(tables, held, input);
  return answer(candidates, scan_profile(candidates));
}

}  // namespace nbl::solve
