// The correctly rounded sine, cosine, arc tangent and arc cosine: the double nearest the value
// of the same function in extended precision (64 bits), wherever that value is clear of a
// midpoint between doubles; exact values, signs and ends of the ranges.
#include "model/correctly_rounded.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace nbl {
namespace {

struct Function {
  const char* name;
  Rounded (*rounded)(double);
  long double (*extended)(long double);
};

const Function kFunctions[] = {
    {"sin", rounded_sin, [](long double x) { return std::sin(x); }},
    {"cos", rounded_cos, [](long double x) { return std::cos(x); }},
    {"atan", rounded_atan, [](long double x) { return std::atan(x); }},
    {"acos", rounded_acos, [](long double x) { return std::acos(x); }},
};

// The extended value's nearest double, unless the value lies within 2^-58 of it of a midpoint:
// then the extended precision cannot tell, and the argument is not a case.
bool nearest_double(long double value, double& nearest) {
  nearest = static_cast<double>(value);
  const long double error = value - nearest;
  const double toward = std::nextafter(nearest, error > 0 ? INFINITY : -INFINITY);
  const long double half_gap = std::fabs(static_cast<long double>(toward) - nearest) / 2;
  return std::fabs(std::fabs(error) - half_gap) > std::fabs(value) * 0x1p-58L;
}

void expect_correctly_rounded(const Function& f, const std::vector<double>& arguments) {
  int compared = 0;
  for (double x : arguments) {
    double expected;
    if (!nearest_double(f.extended(x), expected)) continue;
    const Rounded r = f.rounded(x);
    ASSERT_EQ(r.value, expected) << f.name << "(" << std::hexfloat << x << ")";
    ASSERT_TRUE(r.certain) << f.name << "(" << std::hexfloat << x << ")";
    ++compared;
  }
  EXPECT_GT(compared, static_cast<int>(arguments.size()) * 9 / 10) << f.name;
}

// The model's arguments: radians of obliquities, tangents and angles as floats, and doubles of
// every size within the reduced range.
TEST(CorrectlyRounded, NearestDoubleOfTheExactValue) {
  std::mt19937_64 random(11);
  std::vector<double> angles, ratios;
  for (int i = 0; i < 200000; ++i) {
    const double u = std::uniform_real_distribution<double>(0, 1)(random);
    angles.push_back(static_cast<float>(u * 1.6));  // a float of up to 1.6 radians
    angles.push_back((u - 0.5) * 200);
    std::uint64_t bits = random();
    double any;
    std::memcpy(&any, &bits, sizeof any);
    if (std::isfinite(any)) ratios.push_back(any);
    angles.push_back(std::ldexp(u, -static_cast<int>(bits % 60)));
    ratios.push_back(2 * u - 1);
  }
  for (const Function& f : kFunctions) {
    const bool unit_range = std::string(f.name) == "acos";
    std::vector<double> arguments = unit_range ? ratios : angles;
    if (std::string(f.name) == "atan")
      arguments.insert(arguments.end(), ratios.begin(), ratios.end());
    if (unit_range) {
      for (double& x : arguments) x = std::fmod(x, 1.0);
    }
    expect_correctly_rounded(f, arguments);
  }
}

// Near the multiples of pi/2, where the reduction cancels, and the ends of each range.
TEST(CorrectlyRounded, ReductionNearMultiplesOfHalfPiAndTheEnds) {
  std::vector<double> arguments;
  for (int k = -8; k <= 8; ++k) {
    double x = k * 1.5707963267948966;
    for (int i = 0; i < 50; ++i) {
      arguments.push_back(x);
      x = std::nextafter(x, INFINITY);
    }
  }
  for (const Function& f : {kFunctions[0], kFunctions[1]}) expect_correctly_rounded(f, arguments);
  EXPECT_EQ(rounded_sin(0.0).value, 0.0);
  EXPECT_TRUE(std::signbit(rounded_sin(-0.0).value));
  EXPECT_EQ(rounded_sin(1e-300).value, 1e-300);
  EXPECT_EQ(rounded_cos(0.0).value, 1.0);
  EXPECT_EQ(rounded_cos(-1e-20).value, 1.0);
  EXPECT_EQ(rounded_atan(0.0).value, 0.0);
  EXPECT_EQ(rounded_atan(INFINITY).value, 0x1.921fb54442d18p+0);
  EXPECT_EQ(rounded_atan(-DBL_MAX).value, -0x1.921fb54442d18p+0);
  EXPECT_EQ(rounded_atan(1.0).value, 0x1.921fb54442d18p-1);
  EXPECT_EQ(rounded_acos(1.0).value, 0.0);
  EXPECT_EQ(rounded_acos(-1.0).value, 0x1.921fb54442d18p+1);
  EXPECT_EQ(rounded_acos(0.0).value, 0x1.921fb54442d18p+0);
  EXPECT_TRUE(std::isnan(rounded_acos(1.5).value));
  EXPECT_TRUE(std::isnan(rounded_sin(NAN).value));
  EXPECT_TRUE(std::isnan(rounded_cos(INFINITY).value));
}

}  // namespace
}  // namespace nbl
