// The thresholds of a sweep's threads.
#include "sweep/thread_plan.h"

#include <algorithm>

#include "points/cores.h"

namespace nbl::sweep {

namespace {

// Sweeps smaller than this run on one thread: starting more would cost more
// than it saves.
constexpr std::size_t kParallelPoints = 10000;
// Chunks held at once for each thread: enough that none waits for the
// writer, few enough that the memory stays a few megabytes.
constexpr std::size_t kSlotsPerJob = 4;
// A solved point runs a few hundred candidates where a plain point runs one:
// counted as this many points for the threshold above.
constexpr std::size_t kSolvedPointWeight = 100;

}  // namespace

ChunkPlan thread_plan(const SweepRequest& r, const Grid& grid) {
  ChunkPlan plan;
  plan.chunks = grid.chunks();
  const std::size_t weight = r.solve ? kSolvedPointWeight : 1;
  const bool small = grid.size() < (kParallelPoints + weight - 1) / weight;
  plan.jobs = small ? 1 : (r.jobs > 0 ? r.jobs : points::usable_cores());
  plan.jobs = std::min(plan.jobs, plan.chunks);
  plan.window = kSlotsPerJob * plan.jobs;
  return plan;
}

}  // namespace nbl::sweep
