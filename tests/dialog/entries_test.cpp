// The dialog's steps run on written-down entries reach the same run parameters
// as the interactive dialog given the same answers, and stop where the dialog
// would ask again.
#include "dialog/entries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "dialog/dialog.h"
#include "model/run_parameters.h"
#include "support/dialog_answers.h"
#include "support/scripted_console.h"

namespace nbl {
namespace {

using Typed = std::initializer_list<std::pair<Question, float>>;
using Yes = std::initializer_list<Question>;

// A question left out of both lists stays unanswered, which the walk treats as ENTER, so
// entries({}) is a run with ENTER at every prompt. The second list can only say yes; a no is
// expressed by leaving the question out.
RunEntries entries(Typed typed, Yes yes = {}) {
  RunEntries e;
  for (const auto& [q, v] : typed) e.type(q, v);
  for (Question q : yes) e.answer(q, true);
  return e;
}

// Every field, bit for bit: the two must not differ even in the last digit.
// The record holds nothing but floats, so field i sits at float offset i.
void expect_same_bits(const RunParameters& a, const RunParameters& b, const char* name) {
  // Without this a record whose size is no whole number of floats would have its last bytes cut
  // off by the division below and never compared.
  static_assert(sizeof(RunParameters) % sizeof(float) == 0);
  constexpr std::size_t kFields = sizeof(RunParameters) / sizeof(float);
  float fa[kFields], fb[kFields];
  // Copying the bytes into arrays gives each field an index for the failure message without
  // walking a pointer across separate members.
  std::memcpy(fa, &a, sizeof a);
  std::memcpy(fb, &b, sizeof b);
  for (std::size_t i = 0; i < kFields; ++i) {
    // The bytes are compared because == would call 0 and -0 equal and would report two identical
    // NaNs as different.
    EXPECT_EQ(std::memcmp(&fa[i], &fb[i], sizeof(float)), 0)
        << name << ": field " << i << " is " << fa[i] << " from the entries, " << fb[i]
        << " from the dialog";
  }
}

// One named set of answers; the name is what a failure prints, since the entries themselves are
// not shown.
struct Case {
  const char* name;
  RunEntries entries;
};

TEST(Entries, SameRunParametersAsTheDialog) {
  using Q = Question;
  // Several cases aim at a value changed after it was accepted. T 18 on the start-up diameter of 3
  // is exactly 6 calibres and gets clamped; D 0.25 with the kept T of 3 makes 12 calibres, clamped
  // as well; CAPPCT 0.0004 rounds to 0, so the CAPNUM 2 given with it must have no effect.
  const Case cases[] = {
      {"every prompt ENTER", entries({})},
      {"6-inch shot, cap 1 with intact and edge effects at 60 degrees",
       entries(
           {{Q::D, 6}, {Q::WT, 130}, {Q::T, 1.5f}, {Q::OB, 60}, {Q::CAPPCT, 20}, {Q::CAPNUM, 1}},
           {Q::INTACT, Q::EDGE})},
      {"typed 6 calibres clamped", entries({{Q::T, 18}})},
      {"kept thickness clamped by a small diameter", entries({{Q::D, 0.25f}})},
      {"elongation clamp and 80 degrees held as 79.9999", entries({{Q::PE, 40}, {Q::OB, 80}})},
      {"windscreen and hood: the hood runs the cap reset",
       entries({{Q::WSPCT, 5.1f}, {Q::WSMULT, 0.5f}, {Q::HOODPCT, 5.2f}, {Q::CAPPCT, 20}})},
      {"no windscreen: its multiplier is not asked", entries({{Q::WSPCT, 0}, {Q::WSMULT, 7}})},
      {"soft cap 2 with the soft default shatter thickness",
       entries({{Q::CAPPCT, 15}, {Q::CAPNUM, 2}, {Q::TSHAT, 0}, {Q::TDECAP, 0.1605f}},
               {Q::SOFTCAP, Q::NOTCHED, Q::EDGE})},
      {"notched hard cap decapped by its shatter",
       entries(
           {{Q::T, 0.6f}, {Q::CAPPCT, 10}, {Q::CAPNUM, 1}, {Q::TSHAT, 0.2f}, {Q::TDECAP, 0.25f}},
           {Q::NOTCHED})},
      {"edge drop and multiplier at 72.5 degrees", entries({{Q::T, 0.6f},
                                                            {Q::OB, 72.5f},
                                                            {Q::CAPPCT, 20},
                                                            {Q::CAPNUM, 1},
                                                            {Q::EDGEDROP, -20},
                                                            {Q::EDGETMULT, 1.5f},
                                                            {Q::INTMULT, 3}},
                                                           {Q::EDGE})},
      {"user NBL of zero or less and the top velocity",
       entries({{Q::USERNBL, -100}, {Q::VS, 3500}})},
      {"cap weight rounding to 0 is no cap", entries({{Q::CAPPCT, 0.0004f}, {Q::CAPNUM, 2}})},
  };
  for (const Case& c : cases) {
    // Both records begin with the same start-up values because ENTER keeps what the record holds;
    // a different start would show up as a difference between the two routes.
    RunParameters derived;
    set_startup_values(derived);
    const EntriesOutcome outcome = apply_entries(c.entries, derived);
    // A refusal has to end the test here: the dialog would ask that question again, and the
    // scripted answers would no longer line up with its prompts.
    ASSERT_FALSE(outcome.refused.has_value()) << c.name;

    RunParameters asked;
    set_startup_values(asked);
    // The answer lines are built from the outcome as well as the entries, so the entries must be
    // applied before the dialog can be scripted.
    const std::string answers = testing::dialog_answer_lines(c.entries, outcome);
    testing::ScriptedConsole console(answers);
    run_dialog(console.console(), asked);
    expect_same_bits(derived, asked, c.name);
  }
}

// The start-up WSPCT is 0, so ENTER there means no windscreen and WSMULT is skipped. A hood skips
// CAPPCT. VS being asked shows that the walk went on past the skipped questions instead of
// stopping at one.
TEST(Entries, SkippedQuestionsAreNotAsked) {
  RunParameters p;
  set_startup_values(p);
  const EntriesOutcome hood = apply_entries(entries({{Question::HOODPCT, 5.2f}}), p);
  EXPECT_TRUE(hood.was_asked(Question::HOODPCT));
  EXPECT_FALSE(hood.was_asked(Question::CAPPCT));
  EXPECT_FALSE(hood.was_asked(Question::WSMULT));
  EXPECT_TRUE(hood.was_asked(Question::VS));

  // The first walk wrote its results into p, and the hood it left there would otherwise be the
  // value ENTER keeps in the second walk.
  set_startup_values(p);
  const EntriesOutcome soft = apply_entries(
      entries({{Question::CAPPCT, 10}, {Question::CAPNUM, 1}}, {Question::SOFTCAP}), p);
  EXPECT_TRUE(soft.was_asked(Question::TSHAT));
  EXPECT_FALSE(soft.was_asked(Question::NOTCHED));
  EXPECT_FALSE(soft.was_asked(Question::EDGE));  // a soft cap has no edge effect
}

TEST(Entries, StopWhereTheDialogWouldAskAgain) {
  using Q = Question;
  // Each row sits just outside a rule. T 18.002 over the start-up diameter of 3 is about 6.0007
  // calibres, past the limit of 6. PE 9.9996 would round to 10 but is tested first. A cap without
  // CAPNUM fails because the start-up value 0 is neither 1 nor 2, so ENTER has nothing valid to
  // keep.
  const struct {
    const char* name;
    RunEntries entries;
    Question refused;
  } cases[] = {
      {"7 calibres", entries({{Q::T, 18.002f}}), Q::T},
      {"elongation tested before rounding", entries({{Q::PE, 9.9996f}}), Q::PE},
      {"an infinite weight", entries({{Q::WT, std::numeric_limits<float>::infinity()}}), Q::WT},
      {"a cap without its number", entries({{Q::CAPPCT, 20}}), Q::CAPNUM},
      {"edge multiplier of exactly 0.1",
       entries({{Q::CAPPCT, 20}, {Q::CAPNUM, 1}, {Q::EDGETMULT, 0.1f}}, {Q::EDGE}), Q::EDGETMULT},
      {"zero velocity", entries({{Q::VS, 0}}), Q::VS},
  };
  for (const auto& c : cases) {
    RunParameters p;
    set_startup_values(p);
    const EntriesOutcome outcome = apply_entries(c.entries, p);
    // The next line dereferences the optional, so a missing refusal must end the test here.
    ASSERT_TRUE(outcome.refused.has_value()) << c.name;
    EXPECT_EQ(*outcome.refused, c.refused) << c.name;
    // VS stands for the questions after the refusal: it may have been asked only in the row where
    // VS itself is refused.
    EXPECT_FALSE(outcome.was_asked(Q::VS) && c.refused != Q::VS) << c.name;
  }
}

// A value for question q: ENTER, a value its rule takes, or one it refuses;
// the coverings and effects on and off, so that every branch is walked.
struct RandomEntries {
  // The generator is seeded by the test and its raw output is reduced with %, so a trial number in
  // a failure message leads back to the same entries on each run.
  std::mt19937 random;

  std::optional<float> value(Question q) {
    using Q = Question;
    // The first value of each row must be one the rule takes, because it is drawn more often than
    // the rest. The later ones mix accepted, clamped and refused values.
    static const std::vector<std::pair<Question, std::vector<float>>> kValues = {
        {Q::D, {3, 6, 0.25f, 0.0004f}},  {Q::WT, {15, 130, 0.5f, -1}},
        {Q::T, {3, 0.3f, 1.5f, 18, 40}}, {Q::QUAL, {1, 1.2f, 0}},
        {Q::PE, {25, 40, 9.9996f}},      {Q::OB, {0, 60, 72.5f, 80, 81}},
        {Q::WSPCT, {0, 5.1f, 30}},       {Q::WSMULT, {1, 0.5f, 0}},
        {Q::HOODPCT, {0, 5.2f, 60}},     {Q::CAPPCT, {0, 20, 13.9f, 0.0004f, 51}},
        {Q::CAPNUM, {1, 2, 3}},          {Q::TDECAP, {0.0805f, 0.25f, 0.3f}},
        {Q::SHATMULT, {1, 1.4f, -1}},    {Q::TSHAT, {0.66f, 0, 0.2f, 2}},
        {Q::INTMULT, {1, 3, 0}},         {Q::EDGEDROP, {-12, -150, 1}},
        {Q::EDGETMULT, {1, 1.5f, 0.1f}}, {Q::USERNBL, {0, 1000, 4000}},
        {Q::VS, {1500, 855, 3500, 0}},
    };
    for (const auto& [question, values] : kValues) {
      if (question != q) continue;
      // Mostly values taken, so that most walks go far.
      const std::size_t pick = random() % (values.size() + 3);
      // With n values, pick runs from 0 to n + 2: n means ENTER, and the last two repeat the first
      // value. For the four values of D that makes 3 three times in seven, and ENTER and each
      // other value once in seven.
      if (pick >= values.size())
        return pick == values.size() ? std::nullopt : std::optional<float>(values[0]);
      return values[pick];
    }
    return std::nullopt;
  }

  // New entries for the questions from `first` on.
  void retype(RunEntries& e, int first) {
    // This relies on the questions being numbered from 0 without gaps in the order of the walk.
    // Entries before first stay as they are, so a walk stopped there has read nothing that changes
    // now.
    for (int i = first; i < kQuestionCount; ++i) {
      const auto q = static_cast<Question>(i);
      if (is_yes_no(q)) {
        e.answer(q, random() % 2 == 0);
      } else {
        e.type(q, value(q));
      }
    }
  }
};

// Walked in parts (stopped before one question, then before a later one,
// each time with new entries from there on), the walk ends where the whole
// walk ends: the same record, refusal and questions asked, from the start-up
// values or from the record of an earlier run.
TEST(Entries, WalkInPartsGivesTheWholeWalk) {
  RandomEntries gen{std::mt19937(16)};
  for (int trial = 0; trial < 20000; ++trial) {
    RunParameters held;
    set_startup_values(held);
    // Odd trials start from what an earlier random run left behind. That run may itself have been
    // refused partway, so its outcome is not checked.
    if (trial % 2 == 1) {
      RunEntries earlier;
      gen.retype(earlier, 0);
      apply_entries(earlier, held);
    }
    // Both stops may equal kQuestionCount, and second is never below first. At that value retype
    // changes nothing.
    const int first = static_cast<int>(gen.random() % (kQuestionCount + 1));
    const int second = first + static_cast<int>(gen.random() % (kQuestionCount + 1 - first));
    RunEntries e;
    gen.retype(e, 0);
    EntriesWalk walk(held);
    // kQuestionCount is not a question, so the stop is capped at the last one.
    walk.walk_to(e, static_cast<Question>(std::min(first, kQuestionCount - 1)));
    gen.retype(e, first);
    // Going on from a copy also checks that a half-finished walk can be copied and continued.
    EntriesWalk later = walk;
    later.walk_to(e, static_cast<Question>(std::min(second, kQuestionCount - 1)));
    gen.retype(e, second);

    // No start-up values are set here: finish has to supply the whole record, as all its fields
    // are compared below.
    RunParameters parts;
    const EntriesOutcome in_parts = later.finish(e, parts);
    // The reference walk starts from held, so the walks in parts must not have altered it.
    RunParameters whole = held;
    const EntriesOutcome at_once = apply_entries(e, whole);
    const std::string name = "trial " + std::to_string(trial);
    ASSERT_EQ(in_parts.refused, at_once.refused) << name;
    ASSERT_EQ(in_parts.asked, at_once.asked) << name;
    expect_same_bits(parts, whole, name.c_str());
    // expect_same_bits reports without leaving the test, so this stops at the first bad trial
    // instead of repeating the failure for thousands more.
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace nbl
