// Inputs given by name: taken, settled, refused, described.
#include "inputs/input_set.h"

#include <algorithm>
#include <cstddef>

#include "console/number_text.h"
#include "inputs/input_values.h"
#include "inputs/metric_units.h"

namespace nbl::inputs {

// The first match wins if a question was given twice. The pointer goes into `given`, so adding
// another input may leave it dangling.
const Given* InputSet::given_as(Question q) const {
  for (const Given& g : given) {
    if (g.input->question == q) return &g;
  }
  return nullptr;
}

// Run this once `metric` has its final value, since the texts are converted here. Y/N answers are
// skipped because take_input enters them at once. The result of typed_value is dereferenced
// untested, so each numeric text must already read as a number.
void InputSet::settle() {
  for (const Given& g : given) {
    if (g.input->field()) entries.type(g.input->question, *typed_value(*g.input, g.text, metric));
  }
}

std::string not_a_number(const Input& input, std::string_view value, Naming naming) {
  return given_text(input, value, naming) + ": not a number";
}

// The units may not be known yet, so a number is only tested here, read as imperial, and kept as
// text for settle to convert. For a Y/N input `value` is ignored: being given means yes. A refused
// value leaves the set unchanged.
std::string take_input(InputSet& set, const Input& input, const std::string& value) {
  if (!input.field()) {
    set.entries.answer(input.question, true);
    set.given.push_back({&input, ""});
    return "";
  }
  if (!typed_value(input, value, false))
    return given_text(input, value, set.naming) + ": not a number";
  set.given.push_back({&input, value});
  return "";
}

// Looks at which inputs were given, not at their values, so a hood of 0 percent together with a
// cap is still reported.
std::string excluded_inputs(const std::function<bool(Question)>& given, Naming naming) {
  if (given(Question::HOODPCT) && given(Question::CAPPCT))
    return named_as("--hood and --cap exclude each other: a hood replaces the AP cap", naming);
  if (given(Question::EDGE) && given(Question::SOFTCAP))
    return named_as(
        "--edge and --soft-cap exclude each other: a soft/tough cap has no cap edge effect",
        naming);
  return "";
}

// A question that was not given can only have failed on its start-up value, hence the second
// message. For a given one, the value is read from the entries, so settle must have run first.
std::string refused_input(const InputSet& set, Question q, const RunParameters& held) {
  const Input& input = input_of(q);
  if (const Given* g = set.given_as(q))
    return refused_value(g->source.empty() ? given_text(input, g->text, set.naming) : g->source,
                         input, held, set.metric, "",
                         beyond_single_precision(input, set.entries.value(q), held));
  return start_up_refused(input, held, set.metric, set.naming);
}

std::string unasked_input(std::uint32_t asked, const std::function<bool(Question)>& given,
                          Naming naming) {
  EntriesOutcome all;
  all.asked = asked;
  for (const Input& input : kInputs) {
    if (given(input.question) && !all.was_asked(input.question))
      return input_name(input, naming) + " " + no_effect(input, naming);
  }
  return "";
}

// Inputs read from a file come first, in the order given, because only they carry a source to
// quote. The rest are left to the overload above, which goes in question order, so an unasked cell
// is reported ahead of an unasked option.
std::string unasked_input(const InputSet& set, std::uint32_t asked) {
  EntriesOutcome all;
  all.asked = asked;
  for (const Given& g : set.given) {
    if (all.was_asked(g.input->question)) continue;
    if (!g.source.empty()) return g.source + " " + no_effect(*g.input, set.naming);
  }
  return unasked_input(
      asked, [&set](Question q) { return set.is_given(q); }, set.naming);
}

void note_used(UsedInputs& used, const RunParameters& run, const EntriesOutcome& outcome) {
  for (const Input& input : kInputs) {
    if (!input.field() || !outcome.was_asked(input.question)) continue;
    const float v = run.*input.field();
    std::optional<UsedValues>& u = used[static_cast<std::size_t>(input.question)];
    // The first run that asked the input sets both ends; later ones only widen them. Runs holding
    // 18 and then 17.99997 leave 17.99997 as lowest and 18 as highest.
    if (!u) {
      u = UsedValues{v, v};
    } else {
      u->lowest = std::min(u->lowest, v);
      u->highest = std::max(u->highest, v);
    }
  }
}

namespace {

// A value the dialog stored, in the unit of the request, as the page prints
// a number: 58.967 kg typed is stored as 130 lb, shown as 58.96701 kg.
std::string used_text(float value, const MetricInput* m) {
  if (m) value = static_cast<float>(static_cast<double>(value) * m->per_dialog_unit);
  return format_number(value);
}

}  // namespace

// Each input is sorted by the first test that fits: varied, set by the cases, then given or always
// listed. `covering` is noted in all three branches, since even an input left out of the list
// rules out the closing words about no covering. It follows presence, not value: a cap given as 0
// counts too.
std::string fixed_inputs_text(const InputSet& set, const FixedInputs& fixed) {
  const auto is_covering = [](Question q) {
    return q == Question::WSPCT || q == Question::HOODPCT || q == Question::CAPPCT;
  };
  std::string text, from_cases;
  bool covering = false;
  for (const Input& input : kInputs) {
    const Question q = input.question;
    if (fixed.varies(q)) {
      covering = covering || is_covering(q);
      continue;
    }
    if (fixed.from_cases(q)) {
      covering = covering || is_covering(q);
      from_cases += (from_cases.empty() ? "" : ", ") + std::string(input.label);
      continue;
    }
    const Given* g = set.given_as(q);
    if (g == nullptr && !fixed.always(q)) continue;
    covering = covering || is_covering(q);
    if (!text.empty()) text += ", ";
    text += input.label;
    // A Y/N answer has no value to show, so its label alone says it was given.
    if (!input.field()) continue;
    const MetricInput* m = set.metric ? metric_input(q) : nullptr;
    // As the runs used it; one no run asked keeps its start-up value.
    const float startup = kStartupParameters.*input.field();
    const UsedValues u =
        fixed.used[static_cast<std::size_t>(q)].value_or(UsedValues{startup, startup});
    text += " " + used_text(u.lowest, m);
    if (u.highest != u.lowest) text += " to " + used_text(u.highest, m);
    const char* unit = m ? m->unit : input.short_unit;
    if (*unit) text += std::string(" ") + unit;
  }
  // Joins the closing parts with "; " only when something precedes them. A weight of 130 lb as the
  // sole listed input, with no covering, gives "projectile weight 130 lb; no windscreen, hood or
  // AP cap".
  const auto then = [&text](const std::string& part) { text += (text.empty() ? "" : "; ") + part; };
  if (!covering) then("no windscreen, hood or AP cap");
  if (!from_cases.empty()) then("set by each case (named in the legend): " + from_cases);
  return text;
}

}  // namespace nbl::inputs
