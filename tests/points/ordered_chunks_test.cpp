// The ordered chunks of the points engine: chunks computed on any thread,
// taken up in order within the window, stopped early by the taker or by a
// failure, which is rethrown.
#include "points/ordered_chunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace nbl::points {
namespace {

ChunkPlan plan(std::size_t chunks, std::size_t jobs, std::size_t window) {
  ChunkPlan p;
  p.chunks = chunks;
  p.jobs = jobs;
  p.window = window;
  return p;
}

// Work of uneven length, so that chunks finish out of order.
unsigned busy(std::size_t chunk) {
  unsigned x = 1;
  for (std::size_t i = 0; i < (chunk % 7) * 20000; ++i) x = x * 1664525u + 1013904223u;
  return x;
}

TEST(OrderedChunks, TakenInOrderWithinTheWindow) {
  for (std::size_t jobs : {1, 2, 5, 16}) {
    const ChunkPlan p = plan(300, jobs, 3 * jobs);
    std::vector<std::size_t> slot_chunk(p.window, 0);
    std::vector<unsigned> results(p.window, 0);
    std::atomic<int> computed{0};
    std::atomic<std::size_t> held{0}, most_held{0};
    std::vector<std::size_t> taken;
    run_ordered_chunks(
        p,
        [&](std::size_t k, std::size_t slot) {
          const std::size_t now = ++held;
          for (std::size_t m = most_held; now > m && !most_held.compare_exchange_weak(m, now);) {
          }
          results[slot] = busy(k);
          slot_chunk[slot] = k;
          ++computed;
        },
        [&](std::size_t k, std::size_t slot) {
          EXPECT_EQ(slot_chunk[slot], k);
          EXPECT_EQ(results[slot], busy(k));
          taken.push_back(k);
          --held;
          return true;
        });
    ASSERT_EQ(taken.size(), p.chunks) << jobs;
    for (std::size_t k = 0; k < taken.size(); ++k) EXPECT_EQ(taken[k], k) << jobs;
    EXPECT_EQ(computed, 300) << jobs;
    EXPECT_LE(most_held, p.window) << jobs;
  }
}

TEST(OrderedChunks, StopsWhenTakingSaysSoOrWorkFails) {
  for (std::size_t jobs : {1, 4}) {
    std::atomic<std::size_t> highest{0};
    std::vector<std::size_t> taken;
    run_ordered_chunks(
        plan(1000, jobs, 8),
        [&](std::size_t k, std::size_t) {
          for (std::size_t h = highest; k > h && !highest.compare_exchange_weak(h, k);) {
          }
        },
        [&](std::size_t k, std::size_t) {
          taken.push_back(k);
          return k < 5;
        });
    EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5})) << jobs;
    EXPECT_LT(highest, 5u + 8) << "nothing computed beyond the window, --jobs " << jobs;

    taken.clear();
    EXPECT_THROW(run_ordered_chunks(
                     plan(1000, jobs, 8),
                     [&](std::size_t k, std::size_t) {
                       if (k == 40) throw std::runtime_error("chunk 40");
                     },
                     [&](std::size_t k, std::size_t) {
                       taken.push_back(k);
                       return true;
                     }),
                 std::runtime_error);
    EXPECT_LE(taken.size(), 40u) << "no chunk taken past the failed one, --jobs " << jobs;

    EXPECT_THROW(run_ordered_chunks(
                     plan(1000, jobs, 8), [](std::size_t, std::size_t) {},
                     [](std::size_t k, std::size_t) -> bool {
                       if (k == 3) throw std::runtime_error("cannot write");
                       return true;
                     }),
                 std::runtime_error);
  }
}

// Chunks grow for a large run while every thread keeps sixteen of them and the
// window stays within its points; a small run keeps the smallest, and every
// point falls in exactly one chunk.
TEST(OrderedChunks, LargeRunsTakeLargerChunks) {
  const struct {
    std::size_t points, smallest, largest, jobs;
    std::size_t chunk_points, jobs_planned;
  } cases[] = {
      {10000000, 1024, 8192, 8, 4096, 8},    // 32 slots of 4096 points
      {1000000, 1024, 8192, 8, 4096, 8},     // as many at 10^6: 244 chunks
      {10000000, 1024, 8192, 15, 2048, 15},  // 60 slots: 2048 points each at most
      {100000000, 1024, 8192, 2, 8192, 2},   // 8 slots of the largest
      {5000, 1024, 8192, 64, 1024, 5},       // one thread a chunk of the smallest
      {10000000, 1024, 1024, 8, 1024, 8},    // no growth asked for
      {1000000, 32, 32, 8, 32, 8},           // solved points
      {0, 1024, 8192, 8, 1024, 0},
  };
  for (const auto& c : cases) {
    const ChunkPlan p = plan_chunks(c.points, c.smallest, c.smallest == 32, c.jobs, c.largest);
    EXPECT_EQ(p.chunk_points, c.chunk_points) << c.points << " points, --jobs " << c.jobs;
    EXPECT_EQ(p.jobs, c.jobs_planned) << c.points << " points, --jobs " << c.jobs;
    EXPECT_EQ(p.chunks, (c.points + p.chunk_points - 1) / p.chunk_points) << c.points;
    EXPECT_LE(p.window * p.chunk_points, std::max<std::size_t>(1u << 17, p.window * c.smallest));
  }
}

}  // namespace
}  // namespace nbl::points
