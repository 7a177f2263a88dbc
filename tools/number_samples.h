// The values the number proofs run through, the same in the native and the WebAssembly build:
// single-precision bit patterns by stride, and a sample of doubles for the one-decimal text,
// made with integer arithmetic and exactly rounded operations only.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace nbl::proof {

inline float float_of(std::uint32_t bits) {
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

inline double double_of(std::uint64_t bits) {
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// SplitMix64: the i-th of a stream of well-mixed 64-bit integers.
inline std::uint64_t mixed(std::uint64_t i) {
  std::uint64_t z = (i + 1) * 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// A chart's coordinates lie within a few thousand of 0.
constexpr double kCoordinateSpan = 4000;

// The i-th double of the one-decimal sample: random bit patterns in the coordinate range,
// values in it, the doubles nearest the midpoints between tenths and their neighbours, the
// exact ties (quarters), powers of two and of ten, random bit patterns of every magnitude,
// each of either sign; zeros, infinities and NaN among them.
inline double double_sample(std::uint64_t i) {
  const std::uint64_t r = mixed(i);
  const double sign = (r >> 63) != 0 ? -1.0 : 1.0;
  const double unit = static_cast<double>(r >> 11) / 9007199254740992.0;  // [0, 1) in 2^-53
  const double coordinate = sign * unit * kCoordinateSpan / 2;
  const double tenth = std::floor(coordinate * 10) / 10;
  const double midpoint = tenth + 0.05;
  switch (i % 10) {
    case 0: {  // a random mantissa with an exponent from -40 to 11
      const std::uint64_t exponent = 1023 - 40 + (r >> 52) % 52;
      return double_of(((r >> 63) << 63) | (exponent << 52) | (r & ((1ULL << 52) - 1)));
    }
    case 1:
      return coordinate;
    case 2:
      return midpoint;
    case 3:
      return std::nextafter(midpoint, -1e9);
    case 4:
      return std::nextafter(midpoint, 1e9);
    case 5:
      return std::floor(coordinate) + ((r & 1) != 0 ? 0.25 : 0.75);
    case 6:
      return sign * std::ldexp(1.0, static_cast<int>((i / 10) % 2098) - 1074);
    case 7: {  // the nearest double to 10^k, as strtod reads it on every platform
      char text[16];
      std::snprintf(text, sizeof text, "1e%d", static_cast<int>((i / 10) % 340) - 31);
      return sign * std::strtod(text, nullptr);
    }
    case 8:
      return double_of(r);
    default: {
      const double specials[] = {0.0, -0.0, INFINITY, -INFINITY, NAN, 0.05, -0.05, 1e300};
      return (i / 10) % 64 < 8 ? specials[(i / 10) % 64] : double_of(mixed(r));
    }
  }
}

// FNV-1a over the texts, each followed by a line feed: the digest of a run of texts in order.
struct Digest {
  std::uint64_t value = 0xcbf29ce484222325ULL;
  void add(const char* text, std::size_t length) {
    for (std::size_t k = 0; k < length; ++k) {
      value = (value ^ static_cast<unsigned char>(text[k])) * 0x100000001b3ULL;
    }
    value = (value ^ '\n') * 0x100000001b3ULL;
  }
};

}  // namespace nbl::proof
