// The program driver: introduction flow, run loop, what ENTER repeats from run
// to run, and how each kind of end of input ends the program.
#include <gtest/gtest.h>

#include <string>

#include "support/scripted_console.h"

namespace nbl {
namespace {

using testing::run_transcript;
using testing::Transcript;

// The length check comes first because the subtraction is unsigned: for a text shorter than the
// tail it would wrap to a huge position, and compare would throw std::out_of_range.
bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The eleven numeric answers of a run without coverings, then the key.
std::string plain_run(const std::string& diameter = "") {
  // A blank line is ENTER, which takes the value on offer. plain_run("4") is therefore a 4
  // followed by eleven blank lines: ten for the other answers and one for the key.
  return diameter + "\n" + std::string(10, '\n') + "\n";
}

TEST(Driver, EndOfInputEndsTheProgramWithTheStatusOfWhereItHappened) {
  // Each answers string runs out at the question in output_tail. The key row gives eleven answers
  // and no key; one more line, as in plain_run(), moves the end on to the another-run question and
  // the status from 1 to 0.
  const struct {
    const char* where;
    std::string answers;
    int status;
    const char* output_tail;
  } cases[] = {
      {"first introduction question", "", 1,
       "CONTINUE INTRODUCTION?  Type 'Y' to continue or 'N' to begin inputs: "},
      {"any key after page 4", "Y\nY\nY\n", 1, "==>> TYPE ANY CHARACTER TO BEGIN INPUTS"},
      {"a numeric prompt", "N\n3\n", 1, "Projectile Total Weight (Pounds): "},
      {"a Y/N question of the dialog", "N\n\n\n\n\n\n\n\n\n10\n1\n", 1,
       "Is AP Cap Soft/Tough = Under 350 Brinell Everywhere? (Y or N) "},
      {"the key before the page", "N\n" + std::string(11, '\n'), 1,
       "==>> TYPE ANY CHARACTER TO PRINT OUTPUTS"},
      {"the another-run question", "N\n" + plain_run(), 0, ">>>>**** ANOTHER RUN (Y or N)? "},
  };
  for (const auto& c : cases) {
    const Transcript t = run_transcript(c.answers);
    EXPECT_EQ(t.status, c.status) << c.where;
    // Nothing more is printed once the input has ended, not even a line end.
    EXPECT_TRUE(ends_with(t.output, c.output_tail)) << c.where << ":\n" << t.output;
    EXPECT_EQ(t.errors, c.status == 1 ? "nblcalc: input ended before the run was complete\n" : "")
        << c.where;
  }
}

TEST(Driver, NoAtTheFirstQuestionGoesStraightToTheInputHeader) {
  const Transcript t = run_transcript("n\n");
  const std::string question =
      "CONTINUE INTRODUCTION?  Type 'Y' to continue or 'N' to begin inputs: No\n\fBEGIN INPUTS:\n";
  EXPECT_NE(t.output.find(question), std::string::npos);
  EXPECT_EQ(t.output.find("==>> TYPE ANY CHARACTER TO BEGIN INPUTS"), std::string::npos);
}

TEST(Driver, KeysOtherThanYAndNAreIgnoredAtTheIntroductionQuestion) {
  // The blank line, x and ? must be used up without being taken as an answer, so that N is the one
  // echoed as No.
  const Transcript t = run_transcript("\nx\n?\nN\n");
  EXPECT_NE(t.output.find("or 'N' to begin inputs: No\n"), std::string::npos);
  EXPECT_EQ(t.status, 1);  // ended at the diameter prompt
}

TEST(Driver, AnotherRunStartsOnAClearedScreenWithoutTheInputHeader) {
  const Transcript t = run_transcript("N\n" + plain_run("4") + "Y\n" + plain_run() + "N\n");
  EXPECT_EQ(t.status, 0);
  const std::size_t second = t.output.find(
      "ANOTHER RUN (Y or N)? Yes\n\fProjectile Diameter (Inches): \n"
      "Projectile Diameter Used is 4 inches\n");
  EXPECT_NE(second, std::string::npos) << "ENTER repeats the diameter of the previous run";
  // Searching from second leaves out the header that the first run printed.
  EXPECT_EQ(t.output.find("BEGIN INPUTS:", second), std::string::npos);
  EXPECT_TRUE(ends_with(t.output, "ANOTHER RUN (Y or N)? No\n"));
}

TEST(Driver, RefusalInALaterRunPutsBackTheStartUpValueNotTheLastRunsValue) {
  // The first run sets the diameter to 4. In the second, -1 is refused and the question asked
  // again; the blank first line of plain_run() answers it, and the 3 shows that the refusal
  // dropped the 4.
  const Transcript t =
      run_transcript("N\n" + plain_run("4") + "Y\n" + "-1\n" + plain_run() + "N\n");
  EXPECT_NE(t.output.find("Projectile Diameter (Inches): -1\nProjectile Diameter (Inches): \n"
                          "Projectile Diameter Used is 3 inches\n"),
            std::string::npos);
}

}  // namespace
}  // namespace nbl
