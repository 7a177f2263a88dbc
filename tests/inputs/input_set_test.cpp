// The inputs given by name: a refused value worded from its row and the text
// given, in the request's units, and the inputs an exclusion or a chart's
// fixed-input line names.
#include "inputs/input_set.h"

#include <gtest/gtest.h>

#include <functional>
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

// The fixed-input line of one run of these inputs walked by the dialog.
std::string fixed_line(
    const InputSet& set, const std::function<bool(Question)>& always,
    const std::function<bool(Question)>& varies,
    const std::function<bool(Question)>& from_cases = [](Question) { return false; }) {
  FixedInputs fixed{always, varies, from_cases, {}};
  RunParameters run = kStartupParameters;
  const EntriesOutcome outcome = apply_entries(set.entries, run);
  EXPECT_FALSE(outcome.refused.has_value());
  note_used(fixed.used, run, outcome);
  return fixed_inputs_text(set, fixed);
}

TEST(InputSet, FixedInputsAsTheRunsUsedThemInTheRequestsUnits) {
  const auto projectile = [](Question q) { return q == Question::D || q == Question::WT; };
  const auto plate = [](Question q) {
    return q == Question::D || q == Question::T || q == Question::PE || q == Question::OB;
  };
  const auto none = [](Question) { return false; };
  EXPECT_EQ(fixed_line(given({}), projectile, none),
            "projectile diameter 3 in, projectile weight 15 lb; no windscreen, hood or AP cap");
  EXPECT_EQ(fixed_line(given({{"weight", "58.967"}, {"hood", "5.2"}}, true), projectile, none),
            "projectile diameter 76.2 mm, projectile weight 58.96701 kg, hood weight 5.2 %");
  // A varied covering is left out, and is still a covering.
  EXPECT_EQ(fixed_line(given({{"cap", "20"}, {"cap-number", "1"}, {"soft-cap", ""}}), projectile,
                       [](Question q) { return q == Question::CAPPCT; }),
            "projectile diameter 3 in, projectile weight 15 lb, AP cap number 1, soft/tough cap");
  // The values after the dialog's rounding, clamps and holds, never as typed:
  // 26 % counts as 25, an overflowing elongation too, 18 inches of a 3-inch
  // shot is held as 5.99999 calibers, 80 degrees as 79.9999, a shatter
  // thickness of 0 or less is the cap's default.
  EXPECT_EQ(fixed_line(given({{"thickness", "18"}, {"elongation", "26"}, {"obliquity", "80"}}),
                       plate, none),
            "projectile diameter 3 in, plate thickness 17.99997 in, elongation 25 %, obliquity "
            "79.9999 deg; no windscreen, hood or AP cap");
  EXPECT_EQ(fixed_line(given({{"elongation", "1e30"}, {"thickness", "1.23456"}}), plate, none),
            "projectile diameter 3 in, plate thickness 1.235 in, elongation 25 %, obliquity 0 "
            "deg; no windscreen, hood or AP cap");
  EXPECT_EQ(fixed_line(given({{"cap", "20"}, {"cap-number", "2"}, {"shatter-thickness", "-1e30"}}),
                       none, none),
            "AP cap weight 20 %, AP cap number 2, cap shatter thickness 0.528 cal");
  // Inputs the cases set are named as theirs, a covering among them.
  EXPECT_EQ(fixed_line(given({{"thickness", "1.5"}}), projectile, none,
                       [](Question q) { return q == Question::D || q == Question::CAPPCT; }),
            "projectile weight 15 lb, plate thickness 1.5 in; set by each case (named in the "
            "legend): projectile diameter, AP cap weight");
}

TEST(InputSet, FixedInputsOverManyRunsTheirLowestAndHighest) {
  FixedInputs fixed{[](Question q) { return q == Question::T; },
                    [](Question) { return false; },
                    [](Question) { return false; },
                    {}};
  InputSet set = given({{"thickness", "18"}});
  for (const float D : {3.0f, 4.0f}) {
    RunEntries e = set.entries;
    e.type(Question::D, D);
    RunParameters run = kStartupParameters;
    note_used(fixed.used, run, apply_entries(e, run));
  }
  EXPECT_EQ(fixed_inputs_text(set, fixed),
            "plate thickness 17.99997 to 18 in; no windscreen, hood or AP cap");
}

}  // namespace
}  // namespace nbl::inputs
