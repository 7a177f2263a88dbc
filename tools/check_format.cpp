// Every single-precision bit pattern through the number formatter and through
// the "%.7G" reference it replaced, on every core: the two texts must be the
// same. Prints the count compared, each difference found (the first few) and
// the time taken; exit status 1 on any difference.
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
#include "support/reference_number_text.h"

namespace {

constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;
// The patterns are handed out in blocks of this many, so that fast and slow
// regions of the range spread over the threads.
constexpr std::uint64_t kBlock = std::uint64_t{1} << 20;
constexpr std::uint64_t kDifferencesShown = 20;

struct Tally {
  std::atomic<std::uint64_t> next_block{0};
  std::atomic<std::uint64_t> finite{0};
  std::atomic<std::uint64_t> differences{0};
  std::mutex print;
};

float from_bits(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void compare_blocks(Tally& tally) {
  char text[nbl::kNumberTextMax];
  for (;;) {
    const std::uint64_t first = tally.next_block.fetch_add(1) * kBlock;
    if (first >= kPatterns) return;
    std::uint64_t finite = 0;
    for (std::uint64_t bits = first; bits < first + kBlock; ++bits) {
      const float value = from_bits(static_cast<std::uint32_t>(bits));
      finite += std::isfinite(value);
      const std::string expected = nbl::testing::reference_format_number(value);
      const std::size_t length = static_cast<std::size_t>(nbl::write_number(text, value) - text);
      if (expected.size() == length && std::memcmp(expected.data(), text, length) == 0) continue;
      if (tally.differences.fetch_add(1) < kDifferencesShown) {
        const std::lock_guard<std::mutex> lock(tally.print);
        std::printf("difference at 0x%08" PRIx64 " (%.9g): \"%s\", reference \"%s\"\n", bits,
                    static_cast<double>(value), std::string(text, length).c_str(),
                    expected.c_str());
      }
    }
    tally.finite += finite;
  }
}

}  // namespace

int main(int argc, char** argv) {
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  if (argc > 1) threads = static_cast<unsigned>(std::max(1, std::atoi(argv[1])));
  const auto start = std::chrono::steady_clock::now();
  Tally tally;
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(compare_blocks, std::ref(tally));
  for (std::thread& t : pool) t.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%" PRIu64 " bit patterns compared (%" PRIu64
              " finite) on %u threads in %.1f s: %" PRIu64 " differences\n",
              kPatterns, tally.finite.load(), threads, seconds, tally.differences.load());
  return tally.differences.load() == 0 ? 0 : 1;
}
