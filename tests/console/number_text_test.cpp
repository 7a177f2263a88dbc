// Rounding R(x, k), text to number, and the printed form of numbers.
#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "console/text_to_number.h"
#include "model/rounding.h"
#include "support/reference_number_text.h"

namespace nbl {
namespace {

using testing::reference_format_number;

struct RoundingCase {
  float x;
  double k;
  float expected;
};

TEST(Rounding, WorkedExamples) {
  const RoundingCase cases[] = {
      {3.0005f, 1000, 3.001f},     {3.0004f, 1000, 3.0f},
      {2.0004999f, 1000, 2.001f},  // the sum rounds up once stored as a float
      {-12.3455f, 1000, -12.345f}, {0.000005f, 100000, 0.00001f},
      {0.000004f, 100000, 0.0f},   {0.0004f, 1000, 0.0f},
      {0.0005f, 1000, 0.001f},     {0.123456f, 100000, 0.12346f},
      {0.12345f, 10000, 0.1235f},  {1500.4f, 1, 1500.0f},
      {1500.5f, 1, 1501.0f},
  };
  for (const RoundingCase& c : cases) {
    EXPECT_EQ(R(c.x, c.k), c.expected) << c.x << " to 1/" << c.k;
  }
}

TEST(Rounding, NonFiniteValuesStayDefined) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(R(inf, 1000), inf);
  EXPECT_EQ(R(-inf, 1000), -inf);
  EXPECT_EQ(R(3e38f, 1000), inf);  // the product overflows once stored
  EXPECT_TRUE(is_whole(-inf));
  EXPECT_FALSE(is_whole(2500.5f));
}

struct ParseCase {
  const char* text;
  double expected;
};

TEST(TextToNumber, ReadsTheLongestNumberPrefix) {
  const ParseCase cases[] = {
      {"3", 3},       {"  \t-2.5", -2.5}, {"+7", 7},      {".5", 0.5}, {"5.", 5},
      {"1e3", 1000},  {"1E-2", 0.01},     {"2e+2x", 200}, {"2e", 2},   {"2e+", 2},
      {"1,5", 1},     {"12abc", 12},      {"abc", 0},     {"", 0},     {"   ", 0},
      {"-", 0},       {".", 0},           {"inf", 0},     {"nan", 0},  {"0x10", 0},
      {"1 2", 1},     {"- 5", 0},         {"1.2.3", 1.2}, {"e5", 0},   {"-0", 0},
      {"1e39", 1e39}, {"00012.50", 12.5},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(text_to_number(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(TextToNumber, HugeExponentOverflowsToInfinityInDouble) {
  EXPECT_TRUE(std::isinf(text_to_number("1e999")));
  EXPECT_EQ(static_cast<float>(text_to_number("1e39")), std::numeric_limits<float>::infinity());
}

TEST(TextToNumber, PlainNumberIsTheWholeText) {
  for (const char* text : {"3", "-2.5", "+7", ".5", "5.", "1e3", "1E-2", "1e39"}) {
    EXPECT_TRUE(is_plain_number(text)) << '"' << text << '"';
  }
  for (const char* text : {"", " 3", "3 ", "2e", "12abc", "abc", "-", ".", "inf", "0x10", "1,5"}) {
    EXPECT_FALSE(is_plain_number(text)) << '"' << text << '"';
  }
}

struct FormatCase {
  float value;
  const char* expected;
};

TEST(NumberFormat, SevenSignificantDigitsWithoutTrailingZeros) {
  const FormatCase cases[] = {
      {25, "25"},
      {1500, "1500"},
      {0.5f, "0.5"},
      {-12, "-12"},
      {-0.0f, "0"},
      {79.9999f, "79.9999"},
      {17.99997f, "17.99997"},
      {0.00001f, "1E-05"},
      {0.0001f, "0.0001"},
      {12345678, "1.234568E+07"},
      {9999999, "9999999"},
      {1583.06f, "1583.06"},
      {0.12346f, "0.12346"},
      {1.0f / 3, "0.3333333"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(format_number(c.value), c.expected);
}

TEST(NumberFormat, BoundariesOfTheLayoutAndOfTheRounding) {
  const float smallest = std::numeric_limits<float>::denorm_min();
  const FormatCase cases[] = {
      // Fixed form from 1E-04 up to seven whole digits, exponent form outside.
      {0.0001f, "0.0001"},
      {std::nextafter(0.0001f, 0.0f), "9.999999E-05"},
      {-0.0001234568f, "-0.0001234568"},  // the longest fixed form
      {9999999, "9999999"},
      {1e7f, "1E+07"},
      {10000001, "1E+07"},
      {15000000, "1.5E+07"},
      {2.840192e37f, "2.840192E+37"},
      // Rounding to seven digits that carries into the next power of ten.
      {999999.9375f, "999999.9"},
      {999999.96875f, "1000000"},
      {9.9999996e-5f, "0.0001"},
      // Exact decimal ties go to the even seventh digit.
      {1000000.5f, "1000000"},
      {1000001.5f, "1000002"},
      {1000000.625f, "1000001"},
      {100000.25f, "100000.2"},
      {100000.75f, "100000.8"},
      {-100000.25f, "-100000.2"},
      {10000005, "1E+07"},
      {10000015, "1.000002E+07"},
      {10000006, "1.000001E+07"},
      {0.00048828125f, "0.0004882812"},  // 2^-11
      // Denormals and the ends of the range.
      {smallest, "1.401298E-45"},
      {-smallest, "-1.401298E-45"},
      {std::nextafter(FLT_MIN, 0.0f), "1.175494E-38"},
      {FLT_MIN, "1.175494E-38"},
      {FLT_MAX, "3.402823E+38"},
      {-FLT_MAX, "-3.402823E+38"},  // the longest exponent form
      {-1e-5f, "-1E-05"},
      {-0.5f, "-0.5"},
      {2.0f / 3, "0.6666667"},
      {123456.7f, "123456.7"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(format_number(c.value), c.expected) << c.value;
}

// The values, their negatives and their nearest neighbours either side
// against the "%.7G" formatter the number text replaced.
void expect_as_reference(const std::vector<float>& values, int neighbours) {
  for (float centre : values) {
    for (float sign : {1.0f, -1.0f}) {
      float below = sign * centre, above = sign * centre;
      for (int i = 0; i <= neighbours; ++i) {
        for (float v : {below, above}) {
          ASSERT_EQ(format_number(v), reference_format_number(v)) << std::hexfloat << v;
        }
        below = std::nextafter(below, -INFINITY);
        above = std::nextafter(above, INFINITY);
      }
    }
  }
}

TEST(NumberFormat, PowersOfTenAndTheirNeighboursAsTheReference) {
  std::vector<float> powers;
  for (int k = -45; k <= 38; ++k) powers.push_back(static_cast<float>(std::pow(10.0, k)));
  expect_as_reference(powers, 3);
}

TEST(NumberFormat, PowersOfTwoAndTheirNeighboursAsTheReference) {
  std::vector<float> powers;
  for (int k = -149; k <= 127; ++k) powers.push_back(std::ldexp(1.0f, k));
  expect_as_reference(powers, 2);
}

// Halfway between neighbouring seven-digit decimals the rounding turns: the
// floats nearest those midpoints, in every decade, with a carry into the
// next power of ten among them.
TEST(NumberFormat, RoundingBoundariesInEveryDecadeAsTheReference) {
  std::mt19937 random(16);
  std::uniform_int_distribution<int> seven_digits(1000000, 9999999);
  std::vector<float> midpoints;
  for (int k = -45; k <= 38; ++k) {
    std::vector<int> mantissas = {1000000, 1234567, 4999999, 5000000, 9999998, 9999999};
    for (int i = 0; i < 20; ++i) mantissas.push_back(seven_digits(random));
    for (int m : mantissas) {
      const float v = static_cast<float>((m + 0.5) * std::pow(10.0, k - 6));
      if (std::isfinite(v)) midpoints.push_back(v);
    }
  }
  expect_as_reference(midpoints, 2);
}

// A float is a dyadic fraction M / 2^n, whose decimal expansion has exactly n
// digits after the point and ends in 5; with eight significant digits it is
// an exact tie at the seventh. Such ties exist for n up to 11, and as the
// odd whole numbers ending in 5 from 1E+07 to 2^24.
TEST(NumberFormat, ExactDecimalTiesAsTheReference) {
  std::mt19937 random(7);
  std::vector<float> ties;
  for (int n = 1; n <= 11; ++n) {
    const double lowest = std::ceil(1e7 / std::pow(5.0, n));
    const double highest = std::min(1e8 / std::pow(5.0, n), 16777216.0) - 1;
    std::uniform_int_distribution<std::int32_t> m(static_cast<std::int32_t>(lowest),
                                                  static_cast<std::int32_t>(highest));
    for (int i = 0; i < 200; ++i) {
      const std::int32_t M = m(random) | 1;
      ties.push_back(static_cast<float>(std::ldexp(static_cast<double>(M), -n)));
    }
  }
  for (std::int32_t w = 10000005; w < 16777216; w += 10 * 977)
    ties.push_back(static_cast<float>(w));
  expect_as_reference(ties, 1);
}

TEST(NumberFormat, RandomBitPatternsAsTheReference) {
  std::mt19937 random(2024);
  for (int i = 0; i < 1000000; ++i) {
    const std::uint32_t bits = random();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    ASSERT_EQ(format_number(v), reference_format_number(v)) << std::hex << bits;
  }
}

// Into a caller's buffer: the text and nothing past it, at most
// kNumberTextMax characters, the longest forms reaching it.
TEST(NumberFormat, WritesOnlyTheTextIntoTheCallersBuffer) {
  for (float v : {-FLT_MAX, -0.0001234568f, 1583.06f, -0.0f, 25.0f, -9999999.0f}) {
    char buffer[kNumberTextMax + 4];
    std::memset(buffer, '#', sizeof buffer);
    char* end = write_number(buffer, v);
    const std::string text(buffer, end);
    EXPECT_EQ(text, format_number(v));
    EXPECT_LE(text.size(), kNumberTextMax);
    for (const char* p = end; p < buffer + sizeof buffer; ++p) EXPECT_EQ(*p, '#') << text;
  }
  EXPECT_EQ(format_number(-FLT_MAX).size(), kNumberTextMax);
  EXPECT_EQ(format_number(-0.0001234568f).size(), kNumberTextMax);
}

}  // namespace
}  // namespace nbl
