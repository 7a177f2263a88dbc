// The numeric entry, the Y/N key and the any-key wait on a scripted console.
#include "console/entry.h"

#include <gtest/gtest.h>

#include "console/input_ended.h"
#include "dialog/input_rules.h"
#include "model/run_parameters.h"
#include "support/scripted_console.h"

namespace nbl {
namespace {

using testing::lines;
using testing::ScriptedConsole;

// Each test scripts the input lines, runs one entry function and compares the value left behind
// and the whole text printed. The numeric tests share this entry: a prompt, the words of the echo,
// the start-up value 3 and the rule that accepts a diameter. enter_number works on the caller's
// variable, so what a refusal or ENTER does to the held value shows there.
NumericEntry diameter_entry() {
  return NumericEntry("D: ", "Projectile Diameter Used is", "inch", "inches", 3, accept_diameter);
}

TEST(NumericEntry, EnterKeepsTheValueAndEchoesItWithTheRightUnitWord) {
  struct Case {
    float held;
    const char* echo;
  };
  // The unit word turns on whether the value is above 1: 0, 0.5 and 1 take "inch", 1.001 takes
  // "inches".
  const Case cases[] = {
      {1, "D: \nProjectile Diameter Used is 1 inch\n"},
      {1.001f, "D: \nProjectile Diameter Used is 1.001 inches\n"},
      {0.5f, "D: \nProjectile Diameter Used is 0.5 inch\n"},
      {0, "D: \nProjectile Diameter Used is 0 inch\n"},
  };
  for (const Case& c : cases) {
    ScriptedConsole s("\n");
    float value = c.held;
    EXPECT_EQ(enter_number(s.console(), value, diameter_entry()), EntryPath::Kept);
    EXPECT_EQ(value, c.held);
    EXPECT_EQ(s.text(), c.echo);
  }
}

TEST(NumericEntry, RefusalResetsToTheStartUpValueAndAsksAgainSilently) {
  // The held 7 is lost at the first refusal: "-2" puts 3 in its place, "junk" is refused as well,
  // and the empty line then keeps 3.
  ScriptedConsole s(lines({"-2", "junk", ""}));
  float value = 7;
  EXPECT_EQ(enter_number(s.console(), value, diameter_entry()), EntryPath::Kept);
  EXPECT_EQ(value, 3);
  // The prompt alone comes again after each refusal; ENTER echoes the reset value.
  EXPECT_EQ(s.text(), "D: -2\nD: junk\nD: \nProjectile Diameter Used is 3 inches\n");
}

TEST(NumericEntry, AcceptedTypedValueIsRoundedAndNotEchoed) {
  ScriptedConsole s("0.0005\n");
  float value = 3;
  EXPECT_EQ(enter_number(s.console(), value, diameter_entry()), EntryPath::Typed);
  // The typed 0.0005 is stored to three places, and the half goes up to 0.001.
  EXPECT_EQ(value, 0.001f);
  EXPECT_EQ(s.text(), "D: 0.0005\n");
}

TEST(NumericEntry, ValueThatCannotBeStoredIsRefused) {
  // 1e39 is infinite in single precision: the diameter's own refusal path.
  ScriptedConsole s(lines({"1e39", "-1e39", "2"}));
  float value = 5;
  enter_number(s.console(), value, diameter_entry());
  EXPECT_EQ(value, 2);
  EXPECT_EQ(s.text(), "D: 1e39\nD: -1e39\nD: 2\n");
}

TEST(NumericEntry, KeptValueThatCannotBeUsedIsResetAndAskedAgain) {
  ScriptedConsole s(lines({"", ""}));
  NumericEntry entry = diameter_entry();
  // Only 3 may be kept here, so ENTER on 9 resets to 3 and asks again, and the second ENTER
  // passes. The rule has to accept the start-up value, or ENTER could not end the entry.
  entry.keep_allowed = [](float held) { return held == 3; };
  float value = 9;
  enter_number(s.console(), value, entry);
  EXPECT_EQ(s.text(), "D: \nD: \nProjectile Diameter Used is 3 inches\n");
}

TEST(NumericEntry, EndOfInputAtThePromptRaisesInputEnded) {
  ScriptedConsole s("");
  float value = 3;
  EXPECT_THROW(enter_number(s.console(), value, diameter_entry()), InputEnded);
  // The prompt is written before the read, so it stands there without a line end when the input is
  // over.
  EXPECT_EQ(s.text(), "D: ");
}

TEST(YesNo, OnlyYAndNAnswerAndTheAnswerStandsBehindTheQuestion) {
  // Four lines are passed over without a word on the screen. "maybe" has a y in it and still does
  // not answer; a small "y" does.
  ScriptedConsole s(lines({"", " ", "x", "maybe", "y"}));
  RunParameters p;
  EXPECT_TRUE(ask_yes_no(s.console(), p));
  EXPECT_EQ(p.ANSWER, 1);
  EXPECT_EQ(s.text(), "Yes\n");

  // "No thanks" counts as no, so an answer may have more text behind its letter.
  ScriptedConsole no(lines({"Q", "No thanks"}));
  EXPECT_FALSE(ask_yes_no(no.console(), p));
  // The same parameters are used again, so the 1 left by the first answer must be overwritten with
  // 0.
  EXPECT_EQ(p.ANSWER, 0);
  EXPECT_EQ(no.text(), "No\n");
}

TEST(YesNo, EndOfInputWithoutAnAnswerRaisesInputEnded) {
  ScriptedConsole s(lines({"", "z"}));
  RunParameters p;
  EXPECT_THROW(ask_yes_no(s.console(), p), InputEnded);
}

TEST(AnyKey, TakesOneLineEvenAnEmptyOneAndPrintsNothing) {
  ScriptedConsole s(lines({"", "next"}));
  wait_any_key(s.console());
  EXPECT_EQ(s.text(), "");
  // The second line is still there to read, which shows that the wait took the empty line and no
  // more.
  EXPECT_EQ(s.console().read_line("> "), "next");
}

TEST(BatchInput, CarriageReturnBeforeLineEndIsDroppedAndLastLineNeedsNoLineEnd) {
  ScriptedConsole s("2.5\r\n7");
  EXPECT_EQ(s.console().read_line("a: "), "2.5");
  EXPECT_EQ(s.console().read_line("b: "), "7");
  // The console writes each scripted line and its line end behind the prompt, without the carriage
  // return.
  EXPECT_EQ(s.text(), "a: 2.5\nb: 7\n");
  EXPECT_THROW(s.console().read_line("c: "), InputEnded);
}

}  // namespace
}  // namespace nbl
