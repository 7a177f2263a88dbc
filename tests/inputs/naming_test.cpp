// Names in the three namings, and numbers given as numbers: the text of a
// number reads back as the number, so a value given as a number is typed
// exactly as its text would be.
#include "inputs/naming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "console/text_to_number.h"
#include "inputs/input_values.h"

namespace nbl::inputs {
namespace {

TEST(Naming, NamesAndWordsInEachNaming) {
  const Input& cap_number = *find_input("cap-number");
  EXPECT_EQ(given_text(cap_number, "1", Naming::Option), "--cap-number 1");
  EXPECT_EQ(given_text(cap_number, "1", Naming::Keyword), "cap_number=1");
  EXPECT_EQ(given_text(cap_number, "1", Naming::Field), "cap-number=1");
  EXPECT_EQ(given_text(*find_input("soft-cap"), "", Naming::Keyword), "soft_cap");
  EXPECT_EQ(named_as("only for a hard AP cap (--cap above 0, no --soft-cap)", Naming::Keyword),
            "only for a hard AP cap (cap above 0, no soft_cap)");
  EXPECT_EQ(named_as("--solve and --cap-numbers stay", Naming::Keyword),
            "--solve and --cap-numbers stay");
  EXPECT_EQ(find_named_input("cap_number", Naming::Keyword), &cap_number);
  EXPECT_EQ(find_named_input("cap_number", Naming::Field), nullptr);
  EXPECT_EQ(unknown_input("velocty", Naming::Keyword),
            "no input is named velocty (did you mean velocity?)");
  EXPECT_EQ(unknown_input("zzz", Naming::Keyword), "no input is named zzz");
}

TEST(Naming, NumbersGivenReadBackAndTypeAsTheirText) {
  EXPECT_EQ(number_given_text(14), "14");
  EXPECT_EQ(number_given_text(3.5), "3.5");
  EXPECT_EQ(number_given_text(0.1), "0.1");
  EXPECT_EQ(number_given_text(1e-5), "1e-05");
  EXPECT_EQ(number_given_text(-12), "-12");
  EXPECT_EQ(number_given_text(std::nan("")), "nan");
  EXPECT_EQ(number_given_text(-HUGE_VAL), "-inf");
  std::mt19937_64 random(24);
  const Input& diameter = *find_input("diameter");
  const Input& velocity = *find_input("velocity");
  for (int i = 0; i < 40000; ++i) {
    double x;
    if (i % 2) {
      const std::uint64_t bits = random();
      std::memcpy(&x, &bits, sizeof x);
      if (!std::isfinite(x)) continue;
    } else {
      x = std::ldexp(static_cast<double>(random() % 100000), -static_cast<int>(random() % 20));
    }
    const std::string text = number_given_text(x);
    ASSERT_TRUE(is_plain_number(text)) << text;
    ASSERT_EQ(text_to_number(text), x) << text;
    for (bool metric : {false, true}) {
      for (const Input* input : {&diameter, &velocity}) {
        const std::optional<float> by_text = typed_value(*input, text, metric);
        const std::optional<float> by_number = typed_number(*input, x, metric);
        ASSERT_EQ(by_text.has_value(), by_number.has_value()) << text;
        ASSERT_EQ(std::memcmp(&*by_text, &*by_number, sizeof(float)), 0) << text;
      }
    }
  }
}

}  // namespace
}  // namespace nbl::inputs
