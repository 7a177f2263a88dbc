// Double-double arithmetic (Dekker's products, Knuth's sums; no fused multiply-add), Taylor
// series after reduction by multiples of pi/2 (sine, cosine) and by arguments k/16 of a table
// (arc tangent), and the rounding of the double-double value to the nearest double.
#include "model/correctly_rounded.h"

#include <cmath>

namespace nbl {

namespace {

// hi + lo, |lo| at most half an ulp of hi.
struct DD {
  double hi, lo;
};

constexpr DD two_sum(double a, double b) {
  const double s = a + b;
  const double b_part = s - a;
  return {s, (a - (s - b_part)) + (b - b_part)};
}

// For |a| >= |b|.
constexpr DD fast_two_sum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// Veltkamp's split of a into two halves of 26 bits.
constexpr DD split(double a) {
  const double t = 134217729.0 * a;
  const double hi = t - (t - a);
  return {hi, a - hi};
}

constexpr DD two_product(double a, double b) {
  const double p = a * b;
  const DD x = split(a), y = split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

constexpr DD add(DD a, DD b) {
  DD s = two_sum(a.hi, b.hi);
  const DD t = two_sum(a.lo, b.lo);
  s = fast_two_sum(s.hi, s.lo + t.hi);
  return fast_two_sum(s.hi, s.lo + t.lo);
}

constexpr DD negate(DD a) { return {-a.hi, -a.lo}; }

constexpr DD multiply(DD a, DD b) {
  const DD p = two_product(a.hi, b.hi);
  return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

constexpr DD multiply(DD a, double b) {
  const DD p = two_product(a.hi, b);
  return fast_two_sum(p.hi, p.lo + a.lo * b);
}

constexpr DD divide(DD a, DD b) {
  const double q1 = a.hi / b.hi;
  DD r = add(a, negate(multiply(b, q1)));
  const double q2 = r.hi / b.hi;
  r = add(r, negate(multiply(b, q2)));
  const double q3 = r.hi / b.hi;
  return add(fast_two_sum(q1, q2), DD{q3, 0});
}

DD square_root(DD a) {
  if (a.hi <= 0) return {0, 0};
  const double s = std::sqrt(a.hi);
  const DD p = two_product(s, s);
  return fast_two_sum(s, ((a.hi - p.hi) - p.lo + a.lo) / (2 * s));
}

// pi/2 in four parts, the first three of 33 bits so that k times each is exact for |k| < 2^20.
constexpr double kHalfPi1 = 0x1.921fb544p+0;
constexpr double kHalfPi2 = 0x1.0b4611a6p-34;
constexpr double kHalfPi3 = 0x1.3198a2ep-69;
constexpr double kHalfPi4 = 0x1.b839a252049c1p-104;
constexpr DD kHalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr DD kPi = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;

// atan(k/16) for k from 1 to 16.
constexpr DD kArcTangents[16] = {
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60}, {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},  {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57}, {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56}, {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56}, {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},  {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},  {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56}, {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

// The Taylor coefficients: (-1)^k / (2k+1)! for the sine, (-1)^k / (2k)! for the cosine and
// (-1)^k / (2k+1) for the arc tangent. With |r| <= pi/4 the sine's and cosine's first omitted
// terms are below 2^-108 of the sum; with |z| <= 1/32 the arc tangent's below 2^-115.
constexpr int kSineTerms = 15;
constexpr int kArcTangentTerms = 11;
struct Coefficients {
  DD sine[kSineTerms] = {};
  DD cosine[kSineTerms] = {};
  DD arc_tangent[kArcTangentTerms] = {};
  constexpr Coefficients() {
    DD inverse_factorial = {1, 0};  // 1 / n!
    for (int n = 0; n < 2 * kSineTerms; ++n) {
      if (n > 0) inverse_factorial = divide(inverse_factorial, DD{static_cast<double>(n), 0});
      const DD term = (n / 2) % 2 == 0 ? inverse_factorial : negate(inverse_factorial);
      if (n % 2 == 0) {
        cosine[n / 2] = term;
      } else {
        sine[n / 2] = term;
      }
    }
    for (int k = 0; k < kArcTangentTerms; ++k) {
      const DD term = divide(DD{1, 0}, DD{2.0 * k + 1, 0});
      arc_tangent[k] = k % 2 == 0 ? term : negate(term);
    }
  }
};
constexpr Coefficients kCoefficients;

template <int N>
DD polynomial(const DD (&c)[N], DD t) {
  DD sum = c[N - 1];
  for (int i = N - 2; i >= 0; --i) sum = add(multiply(sum, t), c[i]);
  return sum;
}

DD sine_of(DD r) { return multiply(polynomial(kCoefficients.sine, multiply(r, r)), r); }
DD cosine_of(DD r) { return polynomial(kCoefficients.cosine, multiply(r, r)); }

// The double nearest the value: hi, which fast_two_sum made the nearest double to hi + lo,
// unless the exact value, within `bound` of hi + lo relatively, may lie across the midpoint
// towards lo. The series after a reduction stay within 2^-100; 2^-90 leaves room.
constexpr double kErrorBound = 0x1p-90;

Rounded rounded(DD v, double bound = kErrorBound, bool reduced_exactly = true) {
  if (v.lo == 0) return {v.hi, reduced_exactly};
  const double toward = std::nextafter(v.hi, v.lo > 0 ? INFINITY : -INFINITY);
  const double half_gap = std::fabs(toward - v.hi) / 2;
  const bool certain = std::fabs(v.lo) + std::fabs(v.hi) * bound < half_gap;
  return {v.hi, certain && reduced_exactly};
}

// Below 2^-20 the terms after the first are below 2^-40 of it: first + factor t (c1 + c2 t +
// c3 t^2) with t = x^2 exact as a double-double leaves only the last sum's rounding, 2^-105 of
// the value, and the omitted terms' 2^-140. Where the first terms' sum lies right beside a
// midpoint (atan of 3 * 2^-26 is 4.5 ulps below x), the general bound could not tell; this can.
constexpr double kSmall = 0x1p-20;
constexpr double kSmallErrorBound = 0x1p-104;

template <int N>
Rounded small_series(double x, double first, double factor, const DD (&c)[N]) {
  const DD t = two_product(x, x);
  const DD sum = add(c[1], multiply(add(c[2], multiply(c[3], t)), t));
  return rounded(add(DD{first, 0}, multiply(multiply(sum, t), factor)), kSmallErrorBound);
}

constexpr double kLargestReduced = 0x1p20;

// x - k pi/2 with |result| about pi/4 at most, and k; `exact` false when the result is so small
// that the error of pi/2's four parts (k 2^-152) passes 2^-95 of it.
struct Reduced {
  DD r;
  int k;
  bool exact;
};

Reduced reduce(double x) {
  if (std::fabs(x) <= kQuarterPi) return {{x, 0}, 0, true};
  const double k = std::nearbyint(x * kTwoOverPi);
  DD r = two_sum(x, -k * kHalfPi1);
  r = add(r, DD{-k * kHalfPi2, 0});
  r = add(r, DD{-k * kHalfPi3, 0});
  r = add(r, negate(two_product(k, kHalfPi4)));
  return {r, static_cast<int>(k), std::fabs(r.hi) >= std::fabs(k) * 0x1p-56};
}

// The arc tangent of y >= 0: of 1/y beyond 1, then from the nearest k/16.
DD arc_tangent_of(DD y) {
  const bool reciprocal = y.hi > 1;
  if (reciprocal) y = divide(DD{1, 0}, y);
  const int k = static_cast<int>(y.hi * 16 + 0.5);
  const double c = k / 16.0;
  const DD z = divide(add(y, DD{-c, 0}), add(DD{1, 0}, multiply(y, c)));
  DD v = multiply(polynomial(kCoefficients.arc_tangent, multiply(z, z)), z);
  if (k > 0) v = add(v, kArcTangents[k - 1]);
  return reciprocal ? add(kHalfPi, negate(v)) : v;
}

// Below this the sine and the arc tangent round to x, the cosine to 1.
constexpr double kTiny = 0x1p-27;

}  // namespace

Rounded rounded_sin(double x) {
  if (!(std::fabs(x) <= kLargestReduced)) return {std::sin(x), std::isnan(x)};
  if (std::fabs(x) < kTiny) return {x, true};
  if (std::fabs(x) < kSmall) return small_series(x, x, x, kCoefficients.sine);
  const Reduced red = reduce(x);
  DD v = (red.k & 1) != 0 ? cosine_of(red.r) : sine_of(red.r);
  if ((red.k & 2) != 0) v = negate(v);
  return rounded(v, kErrorBound, red.exact);
}

Rounded rounded_cos(double x) {
  if (!(std::fabs(x) <= kLargestReduced)) return {std::cos(x), std::isnan(x)};
  if (std::fabs(x) < kTiny) return {1, true};
  if (std::fabs(x) < kSmall) return small_series(x, 1, 1, kCoefficients.cosine);
  const Reduced red = reduce(x);
  DD v = (red.k & 1) != 0 ? sine_of(red.r) : cosine_of(red.r);
  if (((red.k + 1) & 2) != 0) v = negate(v);
  return rounded(v, kErrorBound, red.exact);
}

// Beyond this atan x is pi/2 - 1/x to far better than 2^-100.
constexpr double kHuge = 0x1p60;

Rounded rounded_atan(double x) {
  if (std::isnan(x) || std::fabs(x) < kTiny) return {x, true};
  const double a = std::fabs(x);
  if (a < kSmall) return small_series(x, x, x, kCoefficients.arc_tangent);
  const DD v = a > kHuge ? add(kHalfPi, DD{-1 / a, 0}) : arc_tangent_of(DD{a, 0});
  return rounded(x < 0 ? negate(v) : v);
}

Rounded rounded_acos(double x) {
  if (!(std::fabs(x) <= 1)) return {std::acos(x), true};
  if (x == -1) return rounded(kPi);
  // acos x = 2 atan(sqrt((1 - x) / (1 + x))), the sums exact as double-doubles
  const DD ratio = divide(two_sum(1, -x), two_sum(1, x));
  return rounded(multiply(arc_tangent_of(square_root(ratio)), 2.0));
}

}  // namespace nbl
