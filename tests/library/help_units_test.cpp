// What a form needs of the library beside its runs: the explanatory texts
// stand before the questions they explain, exactly where the dialog prints
// them and only when it asks those questions; and values turned from one
// units' text into the other's give the same run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "library/random_points.h"
#include "library/state.h"
#include "nbl/nbl.h"
#include "support/dialog_answers.h"
#include "support/scripted_console.h"

namespace nbl {
namespace {

using testing::NamedValues;

Inputs field_inputs(const NamedValues& values, Units units = Units::Imperial) {
  Inputs inputs(units, Naming::Field);
  for (const auto& [name, text] : values) {
    const std::optional<Fault> f =
        text.empty() ? inputs.set_flag(name, true) : inputs.set(name, text);
    EXPECT_FALSE(f) << name << " " << text << ": " << f->message;
  }
  return inputs;
}

TEST(Help, NotesStandBeforeTheQuestionsTheyExplainWhenAsked) {
  const std::vector<NamedValues> runs = {
      {},
      {{"windscreen", "5.1"}, {"hood", "5.2"}},
      {{"windscreen", "2.9"},
       {"cap", "20"},
       {"cap-number", "1"},
       {"notched", ""},
       {"intact", ""},
       {"edge", ""},
       {"obliquity", "60"}},
      {{"cap", "13.9"}, {"cap-number", "2"}, {"soft-cap", ""}},
  };
  const std::vector<HelpText> help = help_texts();
  for (const NamedValues& values : runs) {
    const Inputs inputs = field_inputs(values);
    const inputs::InputSet& set = inputs.state().set;
    RunParameters held;
    set_startup_values(held);
    const EntriesOutcome outcome = apply_entries(set.entries, held);
    const std::string transcript =
        testing::run_transcript(testing::one_run_session(set.entries, outcome)).output;
    const std::vector<InputState> form = inputs.describe();
    std::size_t last = 0;
    for (const HelpText& h : help) {
      if (h.inputs.empty()) continue;
      const auto state = std::find_if(form.begin(), form.end(), [&h](const InputState& s) {
        return s.info.name == h.inputs[0];
      });
      ASSERT_NE(state, form.end()) << h.name;
      const std::size_t at = transcript.find(h.text);
      EXPECT_EQ(at != std::string::npos, state->asked) << h.name << " with " << values.size();
      if (at == std::string::npos) continue;
      // In the dialog's order: after the note before it, and before the next asked input's.
      EXPECT_GT(at, last) << h.name;
      last = at;
    }
  }
}

TEST(Help, IntroductionPagesAreThoseTheCalculatorShows) {
  const std::string transcript =
      testing::run_transcript(testing::lines({"Y", "Y", "Y", "K"})).output;
  for (const HelpText& h : help_texts()) {
    if (!h.inputs.empty()) continue;
    EXPECT_NE(transcript.find(h.text), std::string::npos) << h.name;
    EXPECT_FALSE(h.title.empty());
  }
}

TEST(Units, ConvertedTextsGiveTheSameRun) {
  std::mt19937 random(26);
  const Calculator calculator;
  int compared = 0;
  for (int i = 0; i < 300; ++i) {
    const NamedValues values = testing::random_inputs(random);
    // A velocity in m/s is taken to the nearest whole ft/sec, so one that is not whole in
    // ft/sec (refused there) is another value in metric.
    const bool fractional_velocity = std::any_of(values.begin(), values.end(), [](const auto& v) {
      return (v.first == "velocity" || v.first == "user-nbl") &&
             std::stod(v.second) != std::floor(std::stod(v.second));
    });
    if (fractional_velocity) continue;
    NamedValues metric;
    for (const auto& [name, text] : values) {
      const std::optional<std::string> m =
          convert_input_text(name, text, Units::Imperial, Units::Metric);
      ASSERT_TRUE(m) << name << "=" << text;
      metric.emplace_back(name, *m);
      // And back: the value the dialog takes, as the imperial text of it.
      const std::optional<std::string> back =
          convert_input_text(name, *m, Units::Metric, Units::Imperial);
      ASSERT_TRUE(back);
      Inputs a(Units::Imperial, Naming::Field), b(Units::Imperial, Naming::Field);
      if (text.empty()) continue;
      a.set(name, text);
      b.set(name, *back);
      EXPECT_EQ(a.state().set.entries.typed(a.state().set.given[0].input->question),
                b.state().set.entries.typed(b.state().set.given[0].input->question))
          << name << "=" << text << " -> " << *m << " -> " << *back;
    }
    const Result<nbl::Run> in_inches = calculator.run(field_inputs(values));
    const Result<nbl::Run> in_mm = calculator.run(field_inputs(metric, Units::Metric));
    ASSERT_EQ(in_inches.ok(), in_mm.ok()) << i;
    if (!in_inches.ok()) continue;
    EXPECT_EQ(in_inches->page(), in_mm->page()) << i;
    ++compared;
  }
  EXPECT_GT(compared, 200);
  EXPECT_EQ(*convert_input_text("diameter", "152.4", Units::Metric, Units::Imperial), "6");
  EXPECT_EQ(*convert_input_text("velocity", "548.64", Units::Metric, Units::Imperial), "1800");
  EXPECT_EQ(*convert_input_text("thickness", "13", Units::Imperial, Units::Metric), "330.2");
  EXPECT_EQ(*convert_input_text("obliquity", "20", Units::Imperial, Units::Metric), "20");
  EXPECT_EQ(*convert_input_text("soft-cap", "Y", Units::Imperial, Units::Metric), "Y");
  EXPECT_FALSE(convert_input_text("diameter", "abc", Units::Imperial, Units::Metric));
  EXPECT_FALSE(convert_input_text("diamter", "3", Units::Imperial, Units::Metric));
}

}  // namespace
}  // namespace nbl
