// Decimal digits of binary floating-point values by exact integer arithmetic: the number texts
// need no floating-point formatting from the C++ library (the WebAssembly build's has none) and
// allocate nothing.
#pragma once

#include <cstdint>

namespace nbl {

// Where the part of a scaled value below its whole part lies.
enum class Rest { None, BelowHalf, Half, AboveHalf };

struct Scaled {
  std::uint64_t whole;
  Rest rest;
};

// X * 2^f * 10^p exactly: its whole part and where the rest lies. For X below 2^26, f from -151
// to 104, p from -38 to 55 and a whole part below 2^64, which the callers' choice of p ensures.
Scaled scale_exactly(std::uint64_t X, int f, int p);

// The whole part rounded to the nearest, ties to even.
std::uint64_t rounded(const Scaled& s);

// A finite binary floating-point value without its sign: M * 2^e.
struct Binary {
  std::uint64_t M;
  int e;
};

// The magnitude of a finite float from its bits.
Binary binary_of(std::uint32_t bits);

// The place of the leading decimal digit of M * 2^e (M > 0), or one short of it:
// floor(log10(2) * (e + bits of M - 1)).
int decimal_place_estimate(const Binary& v);

}  // namespace nbl
