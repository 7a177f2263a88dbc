// How many threads a sweep runs on, and how many chunks each holds at once.
#pragma once

#include "points/ordered_chunks.h"
#include "sweep/options.h"
#include "sweep/sweep_points.h"

namespace nbl::sweep {

using points::ChunkPlan;
using points::run_ordered_chunks;

// One thread for a small sweep; else --jobs, or every core the tool may run
// on, never more than the chunks.
ChunkPlan thread_plan(const SweepRequest& r, const Grid& grid);

}  // namespace nbl::sweep
