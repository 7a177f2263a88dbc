// Inputs given by name: taken, settled, refused, described.
#include "inputs/input_set.h"

#include <cmath>

#include "console/number_text.h"
#include "console/shown_text.h"
#include "console/text_to_number.h"
#include "inputs/input_values.h"
#include "inputs/metric_units.h"

namespace nbl::inputs {

const Given* InputSet::given_as(Question q) const {
  for (const Given& g : given) {
    if (g.input->question == q) return &g;
  }
  return nullptr;
}

void InputSet::settle() {
  for (const Given& g : given) {
    if (g.input->field()) entries.type(g.input->question, *typed_value(*g.input, g.text, metric));
  }
}

std::string take_input(InputSet& set, const Input& input, const std::string& value) {
  if (!input.field()) {
    set.entries.answer(input.question, true);
    set.given.push_back({&input, ""});
    return "";
  }
  if (!typed_value(input, value, false))
    return "--" + std::string(input.name) + " " + shown(value) + ": not a number";
  set.given.push_back({&input, value});
  return "";
}

std::string excluded_inputs(const std::function<bool(Question)>& given) {
  if (given(Question::HOODPCT) && given(Question::CAPPCT))
    return "--hood and --cap exclude each other: a hood replaces the AP cap";
  if (given(Question::EDGE) && given(Question::SOFTCAP))
    return "--edge and --soft-cap exclude each other: a soft/tough cap has no cap edge effect";
  return "";
}

std::string refused_input(const InputSet& set, Question q, const RunParameters& held) {
  const Input& input = input_of(q);
  if (const Given* g = set.given_as(q))
    return refused_value("--" + std::string(input.name) + " " + shown(g->text), input, held,
                         set.metric, "",
                         beyond_single_precision(input, set.entries.value(q), held));
  return start_up_refused(input, held, set.metric);
}

std::string unasked_input(std::uint32_t asked, const std::function<bool(Question)>& given) {
  EntriesOutcome all;
  all.asked = asked;
  for (const Input& input : kInputs) {
    if (given(input.question) && !all.was_asked(input.question))
      return "--" + std::string(input.name) + " " + no_effect(input);
  }
  return "";
}

std::string fixed_inputs_text(const InputSet& set, const std::function<bool(Question)>& always,
                              const std::function<bool(Question)>& varies) {
  const auto is_covering = [](Question q) {
    return q == Question::WSPCT || q == Question::HOODPCT || q == Question::CAPPCT;
  };
  std::string text;
  bool covering = false;
  for (const Input& input : kInputs) {
    const Question q = input.question;
    if (varies(q)) {
      covering = covering || is_covering(q);
      continue;
    }
    const Given* g = set.given_as(q);
    if (g == nullptr && !always(q)) continue;
    covering = covering || is_covering(q);
    if (!text.empty()) text += ", ";
    text += input.label;
    if (!input.field()) continue;
    // As given, in the units given, or the start-up value in those units.
    const MetricInput* m = set.metric ? metric_input(q) : nullptr;
    const float startup = kStartupParameters.*input.field();
    const float shown =
        g ? static_cast<float>(text_to_number(g->text))
          : (m ? static_cast<float>(static_cast<double>(startup) * m->per_dialog_unit) : startup);
    text += " " + format_number(shown);
    const char* unit = m ? m->unit : input.short_unit;
    if (*unit) text += std::string(" ") + unit;
  }
  if (!covering) text += "; no windscreen, hood or AP cap";
  return text;
}

}  // namespace nbl::inputs
