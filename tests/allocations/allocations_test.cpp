// Heap allocations counted while the calculator and the sweep tool work: a
// batch session allocates nothing per run, a sweep nothing per point. The
// count is taken by replacing the global allocation functions, which is why
// these tests have an executable of their own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/driver.h"
#include "console/console.h"
#include "console/output_sink.h"
#include "console/stream_sides.h"
#include "support/batch_sessions.h"
#include "sweep/sweep.h"

namespace {

// The one counter the replaced operator new can reach.
std::atomic<long> allocation_count{0};

}  // namespace

// Kept out of line, as are the deletes: inlined into their callers, GCC would
// see malloc paired with delete, or new with free, and warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  allocation_count.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size > 0 ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace nbl {
namespace {

class Discard final : public OutputSink {
 public:
  void write(std::string_view) override {}
};

// Allocations of one whole session on these answers, from the first prompt
// to the status; the answer stream and the console are made beforehand.
long session_allocations(const std::string& answers) {
  std::istringstream in(answers);
  Discard sink;
  StreamInput input(in);
  StreamOutput output(sink, false);
  Console console(input, output);
  std::ostringstream errors;
  const long before = allocation_count.load();
  const int status = run_calculator(console, errors);
  const long used = allocation_count.load() - before;
  EXPECT_EQ(status, kExitDone) << errors.str();
  return used;
}

TEST(Allocations, NoneForEachRunOfABatchSession) {
  for (const testing::SessionMix mix :
       {testing::SessionMix::kSimple, testing::SessionMix::kVaried}) {
    // A first session makes the constant texts, once per program.
    session_allocations(testing::accepted_session(40, mix));
    const long few = session_allocations(testing::accepted_session(20, mix));
    const long many = session_allocations(testing::accepted_session(400, mix));
    EXPECT_EQ(many, few) << "mix " << static_cast<int>(mix);
  }
}

long sweep_allocations(const std::vector<std::string>& args) {
  Discard sink;
  std::ostringstream errors;
  const long before = allocation_count.load();
  const int status = sweep::run_sweep(args, sink, errors);
  const long used = allocation_count.load() - before;
  EXPECT_EQ(status, kExitDone) << errors.str();
  return used;
}

// Rows are made in chunks of about a thousand points: a few allocations a
// chunk are fine, one a point is not.
TEST(Allocations, NoneForEachPointOfASweep) {
  for (const char* jobs : {"1", "3"}) {
    const std::vector<std::string> smaller = {"--jobs",           jobs,     "--vary",
                                              "obliquity=0:80:1", "--vary", "velocity=1:3500:23"};
    std::vector<std::string> larger = smaller;
    larger.back() = "velocity=1:3500:11";
    const long more_points = 81 * (319 - 153);
    sweep_allocations(smaller);
    const long more_allocations = sweep_allocations(larger) - sweep_allocations(smaller);
    EXPECT_LT(more_allocations, more_points / 100) << "--jobs " << jobs;
  }
}

// The same for JSON Lines and for metric rows.
TEST(Allocations, NoneForEachPointOfTheOtherFormats) {
  const std::vector<std::vector<std::string>> formats = {
      {"--format", "jsonl"}, {"--metric"}, {"--metric", "--format", "jsonl"}};
  for (const std::vector<std::string>& format : formats) {
    std::vector<std::string> smaller = {"--jobs",           "3",      "--vary",
                                        "obliquity=0:80:1", "--vary", "velocity=1:1000:23"};
    smaller.insert(smaller.end(), format.begin(), format.end());
    std::vector<std::string> larger = smaller;
    larger[5] = "velocity=1:1000:11";
    const long more_points = 81 * (91 - 44);
    sweep_allocations(smaller);
    const long more_allocations = sweep_allocations(larger) - sweep_allocations(smaller);
    EXPECT_LT(more_allocations, more_points / 100) << format.back();
  }
}

}  // namespace
}  // namespace nbl
