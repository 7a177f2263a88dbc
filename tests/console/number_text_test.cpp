// Rounding R(x, k), text to number, and the printed form of numbers.
#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/text_to_number.h"
#include "model/rounding.h"

namespace nbl {
namespace {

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

}  // namespace
}  // namespace nbl
