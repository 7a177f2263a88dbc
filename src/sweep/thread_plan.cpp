// The sweep's threads, as the points engine plans them.
#include "sweep/thread_plan.h"

namespace nbl::sweep {

ChunkPlan thread_plan(const SweepRequest&, const Grid& grid) { return grid.plan(); }

}  // namespace nbl::sweep
