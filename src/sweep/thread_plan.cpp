// The sweep's threads, as the points engine plans them.
#include "sweep/thread_plan.h"

namespace nbl::sweep {

ChunkPlan thread_plan(const SweepRequest& r, const Grid& grid) {
  return points::plan_chunks(grid.size(), grid.chunk_size(), r.solve.has_value(), r.jobs);
}

}  // namespace nbl::sweep
