// Random inputs over the questions' ranges and just beyond them.
#include "library/random_points.h"

#include "support/session_generator.h"

namespace nbl::testing {

namespace {

// Draws one random set of named inputs and turns it into command-line arguments. random_inputs
// builds the list in a fixed order from the caller's generator, so an added or moved draw changes
// those after it for the same seed. as_arguments then keeps that order.
std::string between(std::mt19937& random, double low, double high, int places) {
  std::uniform_real_distribution<double> value(low, high);
  return typed_decimal(value(random), places);
}

}  // namespace

NamedValues random_inputs(std::mt19937& random) {
  // True about once in `in` draws, so coin(3) adds an option to roughly a third of the sets.
  const auto coin = [&random](int in) { return random() % static_cast<unsigned>(in) == 0; };
  NamedValues v;
  // Tenths from 1.0 to 16.9: a remainder of 25 gives 3.5, and the weight below is then half its
  // cube, 21.4375, before typing to one place.
  const double diameter = 1 + (random() % 160) / 10.0;
  v.emplace_back("diameter", typed_decimal(diameter, 1));
  v.emplace_back("weight", typed_decimal(diameter * diameter * diameter * 0.5, 1));
  // Up to a little beyond 6 calibres, which is refused.
  v.emplace_back("thickness", between(random, 0.05, 6.3 * diameter, 3));
  if (coin(3)) v.emplace_back("quality", between(random, 0.7, 1.3, 3));
  if (coin(3)) v.emplace_back("elongation", between(random, 9.5, 30, 1));
  v.emplace_back("obliquity", between(random, 0, 82, 2));
  if (coin(2)) {
    v.emplace_back("windscreen", between(random, 0, 26, 1));
    if (coin(2)) v.emplace_back("windscreen-mult", between(random, 0.5, 2, 2));
  }
  // A hood and a cap exclude each other, while the windscreen above is drawn separately and may go
  // with either.
  switch (random() % 3) {
    case 0:
      break;
    case 1:
      v.emplace_back("hood", between(random, 0, 12, 1));
      break;
    default:
      v.emplace_back("cap", between(random, 0.5, 25, 1));
      // About one cap in twenty goes without its number.
      if (!coin(20)) v.emplace_back("cap-number", coin(2) ? "1" : "2");
      if (coin(3)) {
        v.emplace_back("soft-cap", "");
      } else {
        if (coin(2)) v.emplace_back("notched", "");
        if (coin(2)) {
          v.emplace_back("edge", "");
          if (coin(2)) v.emplace_back("edge-drop", between(random, -40, -1, 1));
          if (coin(3)) v.emplace_back("edge-mult", between(random, 0.2, 2, 2));
        }
      }
      if (coin(2)) v.emplace_back("decap", between(random, 0.03, 0.25, 4));
      if (coin(3)) v.emplace_back("shatter-thickness", between(random, -0.2, 1, 2));
      if (coin(3)) v.emplace_back("shatter-mult", between(random, 0.5, 2, 2));
      if (coin(2)) {
        v.emplace_back("intact", "");
        if (coin(2)) v.emplace_back("intact-mult", between(random, 0.5, 2, 2));
      }
      break;
  }
  if (coin(5)) v.emplace_back("user-nbl", typed_decimal(random() % 3000, 0));
  v.emplace_back("velocity", typed_decimal(200 + random() % 3400, 0));
  return v;
}

// Empty text marks a flag and yields one argument, a value yields two: "soft-cap" gives --soft-cap
// alone, "cap-number" with "1" gives --cap-number and then 1.
std::vector<std::string> as_arguments(const NamedValues& inputs) {
  std::vector<std::string> args;
  for (const auto& [name, text] : inputs) {
    args.push_back("--" + name);
    if (!text.empty()) args.push_back(text);
  }
  return args;
}

}  // namespace nbl::testing
