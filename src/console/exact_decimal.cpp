// X * 2^f * 10^p in 192-bit and 128-bit integers: the product with 5^p shifted by f + p
// bits, or the quotient by 10^-p.
#include "console/exact_decimal.h"

namespace nbl {

namespace {

using u128 = unsigned __int128;

constexpr int kLargestPowerOfFive = 55;  // 5^55 is below 2^128

struct PowersOfFive {
  u128 of[kLargestPowerOfFive + 1] = {};
  constexpr PowersOfFive() {
    of[0] = 1;
    for (int i = 1; i <= kLargestPowerOfFive; ++i) of[i] = of[i - 1] * 5;
  }
};
constexpr PowersOfFive kPowersOfFive;

// A 192-bit product: lo holds the low 128 bits.
struct Wide {
  u128 lo;
  std::uint64_t hi;
};

// X * m for X below 2^64 and m below 2^128.
Wide multiply(std::uint64_t X, u128 m) {
  const u128 low = static_cast<u128>(X) * static_cast<std::uint64_t>(m);
  const u128 high = static_cast<u128>(X) * static_cast<std::uint64_t>(m >> 64);
  const u128 middle = (low >> 64) + static_cast<std::uint64_t>(high);
  return {(middle << 64) | static_cast<std::uint64_t>(low),
          static_cast<std::uint64_t>((middle >> 64) + (high >> 64))};
}

Rest rest_of(bool half_bit, bool bits_below) {
  if (half_bit) return bits_below ? Rest::AboveHalf : Rest::Half;
  return bits_below ? Rest::BelowHalf : Rest::None;
}

bool any_bit_below(u128 x, int n) { return n > 0 && (x & ((u128{1} << n) - 1)) != 0; }

// t / 2^s for s from 1 to 191: the low 64 bits of the quotient, and the rest.
Scaled shift_right(const Wide& t, int s) {
  if (s < 128) {
    const u128 quotient = (t.lo >> s) | (static_cast<u128>(t.hi) << (128 - s));
    const bool half = ((t.lo >> (s - 1)) & 1) != 0;
    return {static_cast<std::uint64_t>(quotient), rest_of(half, any_bit_below(t.lo, s - 1))};
  }
  const int k = s - 128;
  if (k == 0) {
    return {t.hi, rest_of((t.lo >> 127) != 0, any_bit_below(t.lo, 127))};
  }
  const bool half = ((t.hi >> (k - 1)) & 1) != 0;
  const bool below = t.lo != 0 || (k > 1 && (t.hi & ((std::uint64_t{1} << (k - 1)) - 1)) != 0);
  return {t.hi >> k, rest_of(half, below)};
}

template <typename Unsigned>
Scaled divide(Unsigned n, Unsigned d) {
  const Unsigned quotient = n / d;
  const Unsigned remainder = n - quotient * d;
  const Unsigned twice = remainder * 2;
  Rest rest = Rest::None;
  if (remainder != 0) {
    rest = twice < d ? Rest::BelowHalf : (twice == d ? Rest::Half : Rest::AboveHalf);
  }
  return {static_cast<std::uint64_t>(quotient), rest};
}

}  // namespace

Scaled scale_exactly(std::uint64_t X, int f, int p) {
  if (p >= 0) {
    // X * 5^p * 2^(f + p)
    const Wide t = multiply(X, kPowersOfFive.of[p]);
    const int g = f + p;
    if (g >= 0) return {static_cast<std::uint64_t>(t.lo) << g, Rest::None};
    if (-g >= 192) return {0, t.lo != 0 || t.hi != 0 ? Rest::BelowHalf : Rest::None};
    return shift_right(t, -g);
  }
  // X * 2^f / 10^q = X * 2^(f - q) / 5^q, the power of two on whichever side it belongs
  const int q = -p;
  const int g = f - q;
  const u128 numerator = static_cast<u128>(X) << (g > 0 ? g : 0);
  const u128 divisor = kPowersOfFive.of[q] << (g < 0 ? -g : 0);
  if ((numerator >> 64) == 0 && (divisor >> 64) == 0) {
    return divide(static_cast<std::uint64_t>(numerator), static_cast<std::uint64_t>(divisor));
  }
  return divide(numerator, divisor);
}

std::uint64_t rounded(const Scaled& s) {
  const bool up = s.rest == Rest::AboveHalf || (s.rest == Rest::Half && (s.whole & 1) != 0);
  return s.whole + (up ? 1 : 0);
}

Binary binary_of(std::uint32_t bits) {
  const int biased = static_cast<int>((bits >> 23) & 0xff);
  const std::uint64_t field = bits & 0x7fffff;
  if (biased == 0) return {field, -149};  // denormal
  return {field | 0x800000, biased - 150};
}

int decimal_place_estimate(const Binary& v) {
  int bits = 0;
  for (std::uint64_t m = v.M; m != 0; m >>= 1) ++bits;
  // 1233 / 4096 is log10(2) closely enough for binary exponents of single and double precision
  const int binary_place = v.e + bits - 1;
  return (binary_place * 1233 + 4096 * 512) / 4096 - 512;
}

}  // namespace nbl
