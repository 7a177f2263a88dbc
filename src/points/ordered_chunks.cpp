// The chunk queue: a counter of the next chunk to compute, a ready flag per
// slot, and the calling thread computing too while it waits for the next
// chunk in order.
#include "points/ordered_chunks.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "points/cores.h"

namespace nbl::points {

namespace {

class Queue {
 public:
  Queue(const ChunkPlan& plan, const std::function<void(std::size_t, std::size_t)>& compute)
      : plan_(plan), compute_(compute), ready_(plan.window, false) {}

  // A helper thread: computes chunks while there are any and a slot is free.
  void work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      free_slot_.wait(lock, [this] { return stopped_ || next_ >= plan_.chunks || can_start(); });
      if (stopped_ || next_ >= plan_.chunks) return;
      compute_one(lock);
    }
  }

  // The calling thread: waits for chunk `k`, computing others meanwhile.
  // False when the work stopped on an exception.
  bool wait_for(std::size_t k) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!ready_[k % plan_.window] && !stopped_) {
      if (can_start()) {
        compute_one(lock);
      } else {
        chunk_done_.wait(lock);
      }
    }
    return !stopped_;
  }

  void release(std::size_t k) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ready_[k % plan_.window] = false;
      ++taken_;
    }
    free_slot_.notify_one();
  }

  void stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopped_ = true;
    }
    free_slot_.notify_all();
    chunk_done_.notify_all();
  }

  void rethrow_error() {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  bool can_start() const { return next_ < plan_.chunks && next_ < taken_ + plan_.window; }

  // Takes the next chunk and computes it with the lock released.
  void compute_one(std::unique_lock<std::mutex>& lock) {
    const std::size_t k = next_++;
    lock.unlock();
    std::exception_ptr error;
    try {
      compute_(k, k % plan_.window);
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    if (error) {
      if (!error_) error_ = error;
      stopped_ = true;
      free_slot_.notify_all();
    } else {
      ready_[k % plan_.window] = true;
    }
    chunk_done_.notify_all();
  }

  const ChunkPlan& plan_;
  const std::function<void(std::size_t, std::size_t)>& compute_;
  std::mutex mutex_;
  std::condition_variable free_slot_;   // a helper may start a chunk
  std::condition_variable chunk_done_;  // a chunk is ready, or the work stopped
  std::vector<bool> ready_;
  std::size_t next_ = 0;   // the next chunk to compute
  std::size_t taken_ = 0;  // chunks taken up so far, all in order
  bool stopped_ = false;
  std::exception_ptr error_;
};

// Stops and joins the helpers on every way out of the call.
class Helpers {
 public:
  Helpers(Queue& queue, std::size_t count) : queue_(queue) {
    threads_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) threads_.emplace_back([this] { queue_.work(); });
  }
  ~Helpers() {
    queue_.stop();
    for (std::thread& t : threads_) t.join();
  }
  Helpers(const Helpers&) = delete;
  Helpers& operator=(const Helpers&) = delete;

 private:
  Queue& queue_;
  std::vector<std::thread> threads_;
};

// Runs smaller than this run on one thread: starting more would cost more
// than it saves.
constexpr std::size_t kParallelPoints = 10000;
// Chunks held at once for each thread: enough that none waits for the
// writer, few enough that the memory stays a few megabytes.
constexpr std::size_t kSlotsPerJob = 4;
// Chunks each thread has at least when they grow, and the points a window of
// grown chunks holds at most (a CSV record is about 60 to 80 bytes).
constexpr std::size_t kChunksPerJob = 16;
constexpr std::size_t kWindowPoints = std::size_t{1} << 17;
// A solved point runs a few hundred candidates where a plain point runs one:
// counted as this many points for the threshold above.
constexpr std::size_t kSolvedPointWeight = 100;

}  // namespace

ChunkPlan plan_chunks(std::size_t points, std::size_t chunk_points, bool solved, std::size_t jobs,
                      std::size_t largest_chunk_points) {
  ChunkPlan plan;
  plan.chunk_points = std::max<std::size_t>(chunk_points, 1);
  plan.chunks = (points + plan.chunk_points - 1) / plan.chunk_points;
  const std::size_t weight = solved ? kSolvedPointWeight : 1;
  const bool small = points < (kParallelPoints + weight - 1) / weight;
  // Jobs asked for are taken at any size, never dropped; a chunk is the least a thread takes.
  plan.jobs = jobs > 0 ? jobs : (small ? 1 : usable_cores());
  plan.jobs = std::min(plan.jobs, plan.chunks);
  plan.window = kSlotsPerJob * plan.jobs;
  // Larger chunks while each thread keeps enough of them that none waits
  // long for the last ones at the end, and the window's points stay few.
  while (plan.jobs > 0 && plan.chunk_points * 2 <= largest_chunk_points &&
         points / (plan.chunk_points * 2) >= kChunksPerJob * plan.jobs &&
         plan.window * plan.chunk_points * 2 <= kWindowPoints)
    plan.chunk_points *= 2;
  plan.chunks = (points + plan.chunk_points - 1) / plan.chunk_points;
  return plan;
}

void run_ordered_chunks(const ChunkPlan& plan,
                        const std::function<void(std::size_t, std::size_t)>& compute,
                        const std::function<bool(std::size_t, std::size_t)>& take) {
  if (plan.chunks == 0) return;
  ChunkPlan p = plan;
  p.window = std::max<std::size_t>(p.window, 1);
  p.jobs = std::clamp<std::size_t>(p.jobs, 1, std::min(p.chunks, p.window));
  Queue queue(p, compute);
  {
    Helpers helpers(queue, p.jobs - 1);
    for (std::size_t k = 0; k < p.chunks; ++k) {
      if (!queue.wait_for(k)) break;
      if (!take(k, k % p.window)) break;
      queue.release(k);
    }
  }
  queue.rethrow_error();
}

}  // namespace nbl::points
