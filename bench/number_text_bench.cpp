// The number texts side by side with the formatters they replaced, on the
// same inputs: the page's text against "%.7G" and the shortest text against
// std::to_chars(float), on the values a results page and a CSV row print
// (whole NBLs and velocities, 4-decimal ratios, 1-decimal angles, 3-decimal
// entries) and on single-precision values of every magnitude; the one-decimal
// text against std::to_chars(double, fixed, 1) on chart coordinates.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "console/number_text.h"
#include "model/rounding.h"
#include "support/reference_number_text.h"

namespace {

constexpr std::size_t kValues = 4096;

// What the page prints, in about the mix of a results page.
const std::vector<float>& page_values() {
  static const std::vector<float> values = [] {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<float> v;
    while (v.size() < kValues) {
      v.push_back(nbl::R(100 + 3400 * unit(random), 1));    // NBL, ft/sec
      v.push_back(nbl::R(0.2f + 3 * unit(random), 10000));  // V/TN and other ratios
      v.push_back(nbl::R(80 * unit(random), 10));           // exit and deflection angles
      v.push_back(nbl::R(1000 + 99000 * unit(random), 1));  // KE density
      v.push_back(nbl::R(0.1f + 16 * unit(random), 1000));  // diameter, thickness
      v.push_back(nbl::R(-20 + 40 * unit(random), 1));      // % NBL change
    }
    return v;
  }();
  return values;
}

// Finite values of every magnitude: random bit patterns.
const std::vector<float>& all_magnitudes() {
  static const std::vector<float> values = [] {
    std::mt19937 random(2);
    std::vector<float> v;
    while (v.size() < kValues) {
      const std::uint32_t bits = random();
      float f;
      std::memcpy(&f, &bits, sizeof f);
      if (std::isfinite(f)) v.push_back(f);
    }
    return v;
  }();
  return values;
}

template <typename Value, typename Format>
void run(benchmark::State& state, const std::vector<Value>& values, Format format) {
  std::size_t i = 0;
  for (auto _ : state) {
    format(values[i]);
    i = (i + 1) % values.size();
  }
  state.SetItemsProcessed(state.iterations());
}

void reference(float v) {
  std::string text = nbl::testing::reference_format_number(v);
  benchmark::DoNotOptimize(text);
}

void fast_string(float v) {
  std::string text = nbl::format_number(v);
  benchmark::DoNotOptimize(text);
}

void fast_buffer(float v) {
  char text[nbl::kNumberTextMax];
  benchmark::DoNotOptimize(nbl::write_number(text, v));
  benchmark::ClobberMemory();
}

void BM_NumberText_Page_Reference(benchmark::State& s) { run(s, page_values(), reference); }
void BM_NumberText_Page_String(benchmark::State& s) { run(s, page_values(), fast_string); }
void BM_NumberText_Page_Buffer(benchmark::State& s) { run(s, page_values(), fast_buffer); }
void BM_NumberText_AnyFloat_Reference(benchmark::State& s) { run(s, all_magnitudes(), reference); }
void BM_NumberText_AnyFloat_String(benchmark::State& s) { run(s, all_magnitudes(), fast_string); }
void BM_NumberText_AnyFloat_Buffer(benchmark::State& s) { run(s, all_magnitudes(), fast_buffer); }
BENCHMARK(BM_NumberText_Page_Reference);
BENCHMARK(BM_NumberText_Page_String);
BENCHMARK(BM_NumberText_Page_Buffer);
BENCHMARK(BM_NumberText_AnyFloat_Reference);
BENCHMARK(BM_NumberText_AnyFloat_String);
BENCHMARK(BM_NumberText_AnyFloat_Buffer);

void shortest_to_chars(float v) {
  char text[32];
  benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, v).ptr);
  benchmark::ClobberMemory();
}

void shortest_buffer(float v) {
  char text[nbl::kShortestTextMax];
  benchmark::DoNotOptimize(nbl::write_shortest(text, v));
  benchmark::ClobberMemory();
}

void BM_ShortestText_Page_ToChars(benchmark::State& s) { run(s, page_values(), shortest_to_chars); }
void BM_ShortestText_Page_Buffer(benchmark::State& s) { run(s, page_values(), shortest_buffer); }
void BM_ShortestText_AnyFloat_ToChars(benchmark::State& s) {
  run(s, all_magnitudes(), shortest_to_chars);
}
void BM_ShortestText_AnyFloat_Buffer(benchmark::State& s) {
  run(s, all_magnitudes(), shortest_buffer);
}
BENCHMARK(BM_ShortestText_Page_ToChars);
BENCHMARK(BM_ShortestText_Page_Buffer);
BENCHMARK(BM_ShortestText_AnyFloat_ToChars);
BENCHMARK(BM_ShortestText_AnyFloat_Buffer);

// Chart coordinates: within the page of 1000 by 700 and a little beyond.
const std::vector<double>& coordinates() {
  static const std::vector<double> values = [] {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coordinate(-50, 1050);
    std::vector<double> v;
    while (v.size() < kValues) v.push_back(coordinate(random));
    return v;
  }();
  return values;
}

void BM_OneDecimalText_ToChars(benchmark::State& s) {
  run(s, coordinates(), [](double v) {
    char text[nbl::kOneDecimalTextMax];
    benchmark::DoNotOptimize(
        std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 1).ptr);
    benchmark::ClobberMemory();
  });
}
void BM_OneDecimalText_Buffer(benchmark::State& s) {
  run(s, coordinates(), [](double v) {
    char text[nbl::kOneDecimalTextMax];
    benchmark::DoNotOptimize(nbl::write_one_decimal(text, v));
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_OneDecimalText_ToChars);
BENCHMARK(BM_OneDecimalText_Buffer);

}  // namespace
