// Work split into numbered chunks, computed on several threads and taken up
// in order on the calling thread, with only a window of chunks held at once:
// the results come out as if computed one after the other, and the memory
// they take does not grow with the number of chunks.
#pragma once

#include <cstddef>
#include <functional>

namespace nbl::points {

struct ChunkPlan {
  std::size_t chunks = 0;        // numbered 0 to chunks - 1
  std::size_t jobs = 1;          // threads that compute, the calling one among them
  std::size_t window = 1;        // slots: chunks computed and not yet taken up
  std::size_t chunk_points = 1;  // points of each chunk but the last; chunk k starts at k times it
};

// Points a chunk holds: small enough that a window of chunks stays small,
// large enough that handing one over costs little beside its work. A solved
// point runs a few hundred candidates, so its chunks are smaller.
constexpr std::size_t kChunkPoints = 1024;
constexpr std::size_t kSolvedChunkPoints = 32;

// A large run of plain points in chunks up to this many times the smallest:
// a chunk then costs a millisecond or so, and taking it up once is nothing
// beside that, while a window of them stays within about 10 MB of rows.
constexpr std::size_t kChunkGrowth = 8;

// The plan of a run of `points` points in chunks of `chunk_points`: one
// thread for a small run, else `jobs` threads (0: every core the process may
// run on), never more than the chunks of that size. With `largest_chunk_points`
// above `chunk_points`, the chunks of a large run grow up to it (by powers of
// two) while every thread still has several chunks to take.
ChunkPlan plan_chunks(std::size_t points, std::size_t chunk_points, bool solved, std::size_t jobs,
                      std::size_t largest_chunk_points = 0);

// `compute(chunk, slot)` fills slot `slot` (below plan.window) with the
// results of a chunk; it runs on any of the threads, never on two chunks of
// one slot at once. `take(chunk, slot)` runs on the calling thread, chunk
// after chunk in order, and returns false to stop early. An exception from
// either stops every thread and is rethrown here; no thread outlives the call.
void run_ordered_chunks(const ChunkPlan& plan,
                        const std::function<void(std::size_t chunk, std::size_t slot)>& compute,
                        const std::function<bool(std::size_t chunk, std::size_t slot)>& take);

}  // namespace nbl::points
