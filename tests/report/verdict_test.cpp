// The page's verdict at the striking velocity and its words in the tables:
// each side of the ratio 1 and of the highest striking velocity.
#include "report/verdict.h"

#include <gtest/gtest.h>

#include "dialog/entries.h"
#include "model/model.h"
#include "model/run_limits.h"
#include "model/run_parameters.h"
#include "report/page_values.h"
#include "support/filled_tables.h"

namespace nbl {
namespace {

TEST(Verdict, WordsAndWhetherThePlateIsGoneThrough) {
  const struct {
    Verdict verdict;
    const char* word;
    bool through;
  } cases[] = {
      {Verdict::None, "none", false},           {Verdict::BaseFirst, "base-first", true},
      {Verdict::NoseFirst, "nose-first", true}, {Verdict::Impossible, "impossible", false},
      {Verdict::Guarded, "guarded", false},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(verdict_word(c.verdict), c.word);
    EXPECT_EQ(penetrated(c.verdict), c.through) << c.word;
  }
}

// The run of these entries on the start-up values, its true NBL replaced
// when `true_nbl` is above 0, judged by the page.
Verdict verdict_of(const RunEntries& e, float true_nbl = 0) {
  RunParameters p = kStartupParameters;
  EXPECT_FALSE(apply_entries(e, p).refused.has_value());
  ModelResults m;
  run_model(testing::filled_tables(), p, m);
  if (true_nbl > 0) m.NBLTRUE = m.NBLNF = true_nbl;
  return compute_page_values(p, m).verdict;
}

TEST(Verdict, EachSideOfTheTrueNblAndOfTheHighestStrikingVelocity) {
  // The start-up run: a true NBL of 1583 ft/sec at 0 degrees, never base first.
  RunEntries below, at;
  below.type(Question::VS, 1582);
  at.type(Question::VS, 1583);
  EXPECT_EQ(verdict_of(below), Verdict::None);
  EXPECT_EQ(verdict_of(at), Verdict::NoseFirst);
  // A thin plate at 70 degrees: base first between the true and the nose-first NBL.
  RunEntries thin;
  thin.type(Question::T, 0.3f);
  thin.type(Question::OB, 70);
  thin.type(Question::VS, 855);
  EXPECT_EQ(verdict_of(thin), Verdict::BaseFirst);
  // A true NBL no striking velocity reaches: from just above the highest one.
  RunEntries fastest;
  fastest.type(Question::VS, kMaxStrikingVelocity);
  EXPECT_EQ(verdict_of(fastest, kMaxStrikingVelocity), Verdict::NoseFirst);
  EXPECT_EQ(verdict_of(fastest, kMaxStrikingVelocity + 1), Verdict::Impossible);
  RunEntries thick;
  thick.type(Question::T, 17);
  thick.type(Question::OB, 70);
  EXPECT_EQ(verdict_of(thick), Verdict::Impossible);
}

}  // namespace
}  // namespace nbl
