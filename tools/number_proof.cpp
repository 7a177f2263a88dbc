// One side of the proof that the number texts are the same in the WebAssembly build: the
// digests of the texts of a run of single-precision bit patterns (the page's seven digits and
// the shortest text) or of the doubles of the one-decimal sample. The native build makes them
// with std::to_chars, the WebAssembly build with the number texts, which it also compares one
// by one with its C library's "%.7G", "%.1f" and a search with "%.*e" and strtof.
//
// usage: nbl_number_proof floats FIRST COUNT STRIDE [EVERY]
//          patterns FIRST + k * STRIDE (mod 2^32); the shortest text checked against the C
//          library's search (some microseconds a value) for one pattern in EVERY (default 1),
//          chosen by a hash of the pattern
//        nbl_number_proof doubles FIRST COUNT
//          doubles FIRST to FIRST + COUNT - 1 of the sample
// Prints a line of digests per block of 2^24 values, then for each text the count checked
// against the C library and the differences found (the first few of them shown); exit status
// 1 on a difference.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/number_text.h"
#include "number_samples.h"
#include "support/reference_number_text.h"

namespace {

using nbl::proof::Digest;

constexpr std::uint64_t kBlock = std::uint64_t{1} << 24;
constexpr std::uint64_t kDifferencesShown = 10;

// The comparisons with the C library of one text.
struct Tally {
  const char* name;
  std::uint64_t checked = 0;
  std::uint64_t differences = 0;
};
Tally page_tally{"page"}, shortest_tally{"shortest"}, one_decimal_tally{"one-decimal"};

#ifdef __EMSCRIPTEN__
std::uint64_t differences_shown = 0;

// The significant digits of a shortest text: where the C library's search starts.
int significant_digits(const char* text, std::size_t length) {
  int digits = 0;
  bool leading = true;
  for (std::size_t i = 0; i < length && text[i] != 'e'; ++i) {
    if (text[i] < '0' || text[i] > '9' || (leading && text[i] == '0')) continue;
    leading = false;
    ++digits;
  }
  return digits > 0 ? digits : 1;
}

void check(Tally& tally, std::uint64_t bits, const char* text, std::size_t length,
           const std::string& reference) {
  ++tally.checked;
  if (reference.size() == length && std::memcmp(reference.data(), text, length) == 0) return;
  ++tally.differences;
  if (differences_shown++ < kDifferencesShown) {
    std::printf("difference: %s text of 0x%" PRIx64 ": \"%.*s\", C library \"%s\"\n", tally.name,
                bits, static_cast<int>(length), text, reference.c_str());
  }
}
#endif

void floats(std::uint64_t first, std::uint64_t count, std::uint64_t stride,
            [[maybe_unused]] std::uint64_t every) {
  for (std::uint64_t block = 0; block * kBlock < count; ++block) {
    Digest page, shortest;
    const std::uint64_t end = count < (block + 1) * kBlock ? count : (block + 1) * kBlock;
    for (std::uint64_t k = block * kBlock; k < end; ++k) {
      const auto bits = static_cast<std::uint32_t>(first + k * stride);
      const float value = nbl::proof::float_of(bits);
#ifdef __EMSCRIPTEN__
      char text[nbl::kNumberTextMax];
      std::size_t length = static_cast<std::size_t>(nbl::write_number(text, value) - text);
      page.add(text, length);
      check(page_tally, bits, text, length, nbl::testing::reference_format_number(value));
      char shortest_text[nbl::kShortestTextMax];
      length = static_cast<std::size_t>(nbl::write_shortest(shortest_text, value) - shortest_text);
      shortest.add(shortest_text, length);
      if (nbl::proof::mixed(bits) % every == 0) {
        check(shortest_tally, bits, shortest_text, length,
              nbl::testing::printf_shortest(value, significant_digits(shortest_text, length)));
      }
#else
      const std::string text = nbl::testing::to_chars_number_text(value);
      page.add(text.data(), text.size());
      const std::string shortest_text = nbl::testing::to_chars_shortest(value);
      shortest.add(shortest_text.data(), shortest_text.size());
#endif
    }
    std::printf("floats %" PRIu64 " %016" PRIx64 " %016" PRIx64 "\n", block, page.value,
                shortest.value);
  }
}

void doubles(std::uint64_t first, std::uint64_t count) {
  for (std::uint64_t block = 0; block * kBlock < count; ++block) {
    Digest one_decimal;
    const std::uint64_t end = count < (block + 1) * kBlock ? count : (block + 1) * kBlock;
    for (std::uint64_t k = block * kBlock; k < end; ++k) {
      const double value = nbl::proof::double_sample(first + k);
#ifdef __EMSCRIPTEN__
      char text[nbl::kOneDecimalTextMax];
      const auto length = static_cast<std::size_t>(nbl::write_one_decimal(text, value) - text);
      one_decimal.add(text, length);
      std::uint64_t bits;
      std::memcpy(&bits, &value, sizeof bits);
      check(one_decimal_tally, bits, text, length, nbl::testing::printf_one_decimal(value));
#else
      const std::string text = nbl::testing::to_chars_one_decimal(value);
      one_decimal.add(text.data(), text.size());
#endif
    }
    std::printf("doubles %" PRIu64 " %016" PRIx64 "\n", block, one_decimal.value);
  }
}

std::uint64_t number(const char* text) { return std::strtoull(text, nullptr, 0); }

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc > 1 ? argv[1] : "";
  if (kind == "floats" && (argc == 5 || argc == 6)) {
    floats(number(argv[2]), number(argv[3]), number(argv[4]),
           argc == 6 && number(argv[5]) > 1 ? number(argv[5]) : 1);
  } else if (kind == "doubles" && argc == 4) {
    doubles(number(argv[2]), number(argv[3]));
  } else {
    std::fprintf(stderr,
                 "usage: nbl_number_proof floats FIRST COUNT STRIDE [EVERY] | "
                 "doubles FIRST COUNT\n");
    return 2;
  }
  std::uint64_t differences = 0;
  for (const Tally* t : {&page_tally, &shortest_tally, &one_decimal_tally}) {
    std::printf("checked %s %" PRIu64 " %" PRIu64 "\n", t->name, t->checked, t->differences);
    differences += t->differences;
  }
  return differences == 0 ? 0 : 1;
}
