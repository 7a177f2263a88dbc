// How many threads a sweep runs on, and how many chunks each holds at once.
#pragma once

#include "points/ordered_chunks.h"
#include "sweep/options.h"
#include "sweep/sweep_points.h"

namespace nbl::sweep {

using points::ChunkPlan;
using points::run_ordered_chunks;

// --jobs when given, whatever the sweep's size; else one thread for a small
// sweep and every core the tool may run on for a large one; never more than
// the chunks.
ChunkPlan thread_plan(const SweepRequest& r, const Grid& grid);

}  // namespace nbl::sweep
