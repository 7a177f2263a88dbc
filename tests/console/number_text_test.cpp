// Rounding R(x, k), text to number, and the printed form of numbers.
#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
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

using testing::printf_one_decimal;
using testing::printf_shortest;
using testing::reference_format_number;
using testing::to_chars_number_text;
using testing::to_chars_one_decimal;
using testing::to_chars_shortest;

float from_bits(std::uint32_t bits) {
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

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

// Below 1000, the float k / 10^4 of every whole k from 1 to 10^7 (the page's
// ratios to four places, its angles and changes to one or two), and its
// negative, as the reference prints it: the short way to these texts is
// taken for no other value.
TEST(NumberFormat, EveryValueOfFourPlacesBelowAThousandAsTheReference) {
  char text[kNumberTextMax + 1];
  char expected[32];
  for (std::uint32_t k = 1; k <= 10000000; ++k) {
    const float v = static_cast<float>(k / 10000.0);
    const std::size_t n = static_cast<std::size_t>(write_number(text, v) - text);
    std::snprintf(expected, sizeof expected, "%.7G", static_cast<double>(v));
    ASSERT_EQ(std::string(text, n), expected) << k;
    if (k % 1000 == 7) {
      ASSERT_EQ(format_number(-v), "-" + std::string(expected)) << k;
    }
  }
}

TEST(NumberFormat, RandomBitPatternsAsTheReferences) {
  std::mt19937 random(2024);
  for (int i = 0; i < 1000000; ++i) {
    const std::uint32_t bits = random();
    const float v = from_bits(bits);
    const std::string text = format_number(v);
    ASSERT_EQ(text, reference_format_number(v)) << std::hex << bits;
    ASSERT_EQ(text, to_chars_number_text(v)) << std::hex << bits;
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

std::string shortest(float value) {
  char text[kShortestTextMax];
  return std::string(text, write_shortest(text, value));
}

TEST(ShortestText, FewestDigitsNearestTheValueInTheShorterForm) {
  const FormatCase cases[] = {
      {0.0805f, "0.0805"},
      {17.99997f, "17.99997"},
      {1.0f / 3, "0.33333334"},
      {0.1f, "0.1"},
      {-12.345f, "-12.345"},
      {12345, "12345"},
      {99999, "99999"},
      {100000, "1e+05"},  // as long as "100000" and shorter than it
      {10000, "10000"},   // "1e+04" is no shorter: fixed
      {123456, "123456"},
      {1234567, "1234567"},
      {1e7f, "1e+07"},
      {0.001f, "0.001"},
      {0.0001f, "1e-04"},  // shorter than "0.0001"
      {0.00001f, "1e-05"},
      {0.00012f, "0.00012"},
      {0.000123f, "0.000123"},
      {3e35f, "3e+35"},
      {2.840192e37f, "2.840192e+37"},
      // A whole number in fixed form shows every digit of the float: the shortest digits
      // 3355445 padded with a zero would be 33554450.
      {33554448.0f, "33554448"},
      {123456789.0f, "123456792"},
      {1e12f, "1e+12"},
      {1e5f + 0.5f, "100000.5"},
      {FLT_MAX, "3.4028235e+38"},
      {-FLT_MAX, "-3.4028235e+38"},  // the longest text
      {FLT_MIN, "1.1754944e-38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {0, "0"},
      {-0.0f, "-0"},
      {INFINITY, "inf"},
      {-INFINITY, "-inf"},
      {NAN, "nan"},
      {-NAN, "-nan"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(shortest(c.value), c.expected) << c.expected;
}

// Powers of two (where the float below is nearer than the float above), powers of ten, their
// neighbours and random bit patterns, against std::to_chars and against the C library's search.
TEST(ShortestText, AsToCharsAndAsTheCLibrarysSearch) {
  std::vector<float> values;
  for (int k = -149; k <= 127; ++k) values.push_back(std::ldexp(1.0f, k));
  for (int k = -45; k <= 38; ++k) values.push_back(static_cast<float>(std::pow(10.0, k)));
  std::mt19937 random(99);
  for (int i = 0; i < 50000; ++i) values.push_back(from_bits(random()));
  for (float centre : values) {
    float below = centre, above = centre;
    for (int i = 0; i <= 2; ++i) {
      for (float v : {below, above, -below}) {
        const std::string text = shortest(v);
        ASSERT_EQ(text, to_chars_shortest(v)) << std::hexfloat << v;
        ASSERT_EQ(text, printf_shortest(v, 9)) << std::hexfloat << v;
        ASSERT_LE(text.size(), kShortestTextMax);
      }
      below = std::nextafter(below, -INFINITY);
      above = std::nextafter(above, INFINITY);
    }
  }
}

std::string one_decimal(double value) {
  char text[kOneDecimalTextMax];
  return std::string(text, write_one_decimal(text, value));
}

struct OneDecimalCase {
  double value;
  const char* expected;
};

TEST(OneDecimalText, TenthsOfTheExactValueTiesToEven) {
  const OneDecimalCase cases[] = {
      {0, "0.0"},
      {-0.0, "-0.0"},
      {-0.04, "-0.0"},
      {0.25, "0.2"},  // exact ties
      {0.75, "0.8"},
      {-2.25, "-2.2"},
      {1000.75, "1000.8"},
      {0.05, "0.1"},  // 0.05000000000000000277
      {0.15, "0.1"},  // 0.1499999999999999944
      {0.35, "0.3"},  // 0.34999999999999997780
      {597.95, "598.0"},
      {90, "90.0"},
      {1e15 + 0.5, "1000000000000000.5"},
      {4503599627370495.5, "4503599627370495.5"},
      {9007199254740993.0, "9007199254740992.0"},
      {1e22, "10000000000000000000000.0"},
      {std::numeric_limits<double>::denorm_min(), "0.0"},
      {INFINITY, "inf"},
      {-INFINITY, "-inf"},
      {NAN, "nan"},
  };
  for (const OneDecimalCase& c : cases) EXPECT_EQ(one_decimal(c.value), c.expected) << c.expected;
  const std::string largest = one_decimal(-DBL_MAX);
  EXPECT_EQ(largest.size(), kOneDecimalTextMax);
  EXPECT_EQ(largest.substr(0, 8), "-1797693");
  EXPECT_EQ(largest.substr(largest.size() - 2), ".0");
}

// Coordinates, the doubles nearest the midpoints between tenths, quarters (exact ties), powers
// of two and random bit patterns of every magnitude, against std::to_chars and "%.1f".
TEST(OneDecimalText, AsToCharsAndAsPrintf) {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> coordinate(-2000, 2000);
  std::vector<double> values;
  for (int i = 0; i < 100000; ++i) {
    const double tenth = std::round(coordinate(random) * 10) / 10;
    const double midpoint = tenth + 0.05;
    values.insert(values.end(), {coordinate(random), midpoint, std::nextafter(midpoint, -1e9),
                                 std::nextafter(midpoint, 1e9), std::floor(tenth) + 0.25,
                                 std::floor(tenth) + 0.75});
    std::uint64_t bits = random();
    double any;
    std::memcpy(&any, &bits, sizeof any);
    values.push_back(any);
  }
  for (int k = -1074; k <= 1023; ++k) values.push_back(std::ldexp(1.0, k));
  for (double v : values) {
    for (double signed_value : {v, -v}) {
      const std::string text = one_decimal(signed_value);
      ASSERT_EQ(text, to_chars_one_decimal(signed_value)) << std::hexfloat << signed_value;
      ASSERT_EQ(text, printf_one_decimal(signed_value)) << std::hexfloat << signed_value;
    }
  }
}

}  // namespace
}  // namespace nbl
