// Every single-precision bit pattern through the number texts and their references, on every
// core: the page's seven digits against the "%.7G" formatter they replaced, the shortest text
// against std::to_chars(float); and a sample of doubles through the one-decimal text against
// std::to_chars(double, fixed, 1). Prints the counts compared, each difference found (the
// first few) and the time taken; exit status 1 on any difference.
//
// usage: nbl_check_format [THREADS]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "console/number_text.h"
#include "number_samples.h"
#include "support/reference_number_text.h"

namespace {

constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;
constexpr std::uint64_t kDoubles = std::uint64_t{1} << 28;
// The values are handed out in blocks of this many, so that fast and slow
// regions of the range spread over the threads.
constexpr std::uint64_t kBlock = std::uint64_t{1} << 20;
constexpr std::uint64_t kDifferencesShown = 20;

struct Tally {
  std::atomic<std::uint64_t> next_block{0};
  std::atomic<std::uint64_t> finite{0};
  std::atomic<std::uint64_t> differences{0};
  std::mutex print;
};

void report(Tally& tally, const char* what, std::uint64_t bits, const char* text,
            std::size_t length, const std::string& expected) {
  if (expected.size() == length && std::memcmp(expected.data(), text, length) == 0) return;
  if (tally.differences.fetch_add(1) < kDifferencesShown) {
    const std::lock_guard<std::mutex> lock(tally.print);
    std::printf("difference in the %s at 0x%" PRIx64 ": \"%s\", reference \"%s\"\n", what, bits,
                std::string(text, length).c_str(), expected.c_str());
  }
}

void compare_float_blocks(Tally& tally) {
  char text[nbl::kNumberTextMax];
  char shortest[nbl::kShortestTextMax];
  for (;;) {
    const std::uint64_t first = tally.next_block.fetch_add(1) * kBlock;
    if (first >= kPatterns) return;
    std::uint64_t finite = 0;
    for (std::uint64_t bits = first; bits < first + kBlock; ++bits) {
      const float value = nbl::proof::float_of(static_cast<std::uint32_t>(bits));
      finite += std::isfinite(value);
      report(tally, "page text", bits, text,
             static_cast<std::size_t>(nbl::write_number(text, value) - text),
             nbl::testing::reference_format_number(value));
      report(tally, "shortest text", bits, shortest,
             static_cast<std::size_t>(nbl::write_shortest(shortest, value) - shortest),
             nbl::testing::to_chars_shortest(value));
    }
    tally.finite += finite;
  }
}

void compare_double_blocks(Tally& tally) {
  char text[nbl::kOneDecimalTextMax];
  for (;;) {
    const std::uint64_t first = tally.next_block.fetch_add(1) * kBlock;
    if (first >= kDoubles) return;
    for (std::uint64_t i = first; i < first + kBlock; ++i) {
      const double value = nbl::proof::double_sample(i);
      std::uint64_t bits;
      std::memcpy(&bits, &value, sizeof bits);
      report(tally, "one-decimal text", bits, text,
             static_cast<std::size_t>(nbl::write_one_decimal(text, value) - text),
             nbl::testing::to_chars_one_decimal(value));
    }
  }
}

double on_threads(unsigned threads, void (*compare)(Tally&), Tally& tally) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(compare, std::ref(tally));
  for (std::thread& t : pool) t.join();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  if (argc > 1) threads = static_cast<unsigned>(std::max(1, std::atoi(argv[1])));
  Tally floats;
  double seconds = on_threads(threads, compare_float_blocks, floats);
  std::printf("%" PRIu64 " bit patterns compared (%" PRIu64
              " finite) on %u threads in %.1f s, page and shortest text: %" PRIu64 " differences\n",
              kPatterns, floats.finite.load(), threads, seconds, floats.differences.load());
  Tally doubles;
  seconds = on_threads(threads, compare_double_blocks, doubles);
  std::printf("%" PRIu64 " doubles compared on %u threads in %.1f s, one-decimal text: %" PRIu64
              " differences\n",
              kDoubles, threads, seconds, doubles.differences.load());
  return floats.differences.load() == 0 && doubles.differences.load() == 0 ? 0 : 1;
}
