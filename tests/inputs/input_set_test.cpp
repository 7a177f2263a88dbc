// The inputs given by name: a refused value worded from its row and the text
// given, in the request's units, and the inputs an exclusion or a chart's
// fixed-input line names.
#include "inputs/input_set.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog/entries.h"
#include "inputs/input_table.h"
#include "model/run_parameters.h"

namespace nbl::inputs {
namespace {

InputSet given(std::initializer_list<std::pair<const char*, const char*>> options,
               bool metric = false) {
  InputSet set;
  set.metric = metric;
  for (const auto& [name, value] : options)
    EXPECT_EQ(take_input(set, *find_input(name), value), "") << name;
  set.settle();
  return set;
}

// The record the dialog holds when it refuses these inputs.
RunParameters held_at_refusal(const InputSet& set) {
  RunParameters p = kStartupParameters;
  EXPECT_TRUE(apply_entries(set.entries, p).refused.has_value());
  return p;
}

TEST(InputSet, RefusalsWordedFromTheRowAndTheTextGiven) {
  const InputSet velocity = given({{"velocity", "4000"}});
  EXPECT_EQ(refused_input(velocity, Question::VS, held_at_refusal(velocity)),
            "--velocity 4000: refused (accepted: a whole number from 1 to 3500 ft/sec)");
  const InputSet metric = given({{"velocity", "2000"}}, true);
  EXPECT_EQ(refused_input(metric, Question::VS, held_at_refusal(metric)),
            "--velocity 2000: refused (accepted: about 0.1524 to 1066.952 m/s: once rounded to "
            "the nearest whole ft/sec, a whole number from 1 to 3500 ft/sec)");
  // Not given: the start-up value the dialog cannot keep.
  const InputSet cap = given({{"cap", "10"}});
  EXPECT_EQ(refused_input(cap, Question::CAPNUM, held_at_refusal(cap)),
            "--cap above 0 needs --cap-number 1 or 2");
  InputSet words;
  EXPECT_EQ(take_input(words, *find_input("weight"), "heavy"), "--weight heavy: not a number");
}

TEST(InputSet, ExcludedPairs) {
  const auto of = [](const InputSet& set) {
    return excluded_inputs([&set](Question q) { return set.is_given(q); });
  };
  EXPECT_EQ(of(given({{"hood", "5"}, {"cap", "5"}})),
            "--hood and --cap exclude each other: a hood replaces the AP cap");
  EXPECT_EQ(of(given({{"edge", ""}, {"soft-cap", ""}})),
            "--edge and --soft-cap exclude each other: a soft/tough cap has no cap edge effect");
  EXPECT_EQ(of(given({{"hood", "5"}, {"edge", ""}})), "");
}

TEST(InputSet, FixedInputsAsGivenOrAtTheirStartUpValuesInTheRequestsUnits) {
  const auto projectile = [](Question q) { return q == Question::D || q == Question::WT; };
  const auto none = [](Question) { return false; };
  EXPECT_EQ(fixed_inputs_text(given({}), projectile, none),
            "projectile diameter 3 in, projectile weight 15 lb; no windscreen, hood or AP cap");
  EXPECT_EQ(
      fixed_inputs_text(given({{"weight", "58.967"}, {"hood", "5.2"}}, true), projectile, none),
      "projectile diameter 76.2 mm, projectile weight 58.967 kg, hood weight 5.2 %");
  // A varied covering is left out, and is still a covering.
  EXPECT_EQ(fixed_inputs_text(given({{"soft-cap", ""}}), projectile,
                              [](Question q) { return q == Question::CAPPCT; }),
            "projectile diameter 3 in, projectile weight 15 lb, soft/tough cap");
}

}  // namespace
}  // namespace nbl::inputs
