// The inputs by name: each value given as the tools' options take it, and the
// form they make with the dialog's walk.
#include "nbl/inputs.h"

#include <algorithm>

#include "console/number_text.h"
#include "dialog/entries.h"
#include "inputs/input_values.h"
#include "inputs/metric_units.h"
#include "inputs/naming.h"
#include "library/state.h"

namespace nbl {

namespace detail {

// Field shares the final return by way of break, so a value outside the three enumerators also
// ends as Field and the function returns on every path.
inputs::Naming internal_naming(Naming naming) {
  switch (naming) {
    case Naming::Option:
      return inputs::Naming::Option;
    case Naming::Keyword:
      return inputs::Naming::Keyword;
    case Naming::Field:
      break;
  }
  return inputs::Naming::Field;
}

// An option's fault carries the bare table name, "thickness", while input_name would put the
// dashes in front of it. The other namings take the name just as the messages write it.
std::string fault_name(const inputs::Input& input, inputs::Naming naming) {
  return naming == inputs::Naming::Option ? std::string(input.name)
                                          : inputs::input_name(input, naming);
}

// Strings and index come by value and are moved in, so a caller can hand over temporaries. For a
// single value the index is left empty; runs over arrays put the place of the element there.
Fault fault(Fault::Kind kind, std::string message, std::string input,
            std::vector<std::size_t> index) {
  Fault f;
  f.kind = kind;
  f.message = std::move(message);
  f.input = std::move(input);
  f.index = std::move(index);
  return f;
}

}  // namespace detail

namespace {

using detail::fault;

InputInfo info_of(const inputs::Input& input, bool metric) {
  InputInfo info;
  info.name = input.name;
  info.keyword = inputs::input_name(input, inputs::Naming::Keyword);
  info.label = input.label;
  info.meaning = input.meaning;
  info.yes_no = input.is_yes_no();
  // An input without a metric counterpart leaves `m` null even for a metric table, and then keeps
  // the dialog's own unit and value.
  const inputs::MetricInput* m = metric ? inputs::metric_input(input.question) : nullptr;
  info.unit = m ? m->unit : input.unit();
  if (input.is_yes_no()) {
    info.startup = "N";
  } else {
    // field() is read on this branch alone: a yes/no input has taken the other one.
    const float startup = kStartupParameters.*input.field();
    // The product is formed in double and narrowed once, so the float is rounded a single time.
    // With a factor of 25.4 a start-up value of 2 shows as 50.8.
    info.startup = format_number(
        m ? static_cast<float>(static_cast<double>(startup) * m->per_dialog_unit) : startup);
  }
  info.asked = input.asked;
  return info;
}

// Takes the input back out of the set, its entry with it.
void remove(inputs::InputSet& set, const inputs::Input& input) {
  // Entries are matched by address, so `input` has to be the table's own row and not a copy of it.
  // Erasing keeps the order of the others, which given() and options() report. Nothing happens to
  // the list when the input was not given.
  auto& given = set.given;
  given.erase(std::remove_if(given.begin(), given.end(),
                             [&input](const inputs::Given& g) { return g.input == &input; }),
              given.end());
  if (input.is_yes_no()) {
    // A yes/no question goes back to N, a number back to no entry at all.
    set.entries.answer(input.question, false);
  } else {
    set.entries.type(input.question, std::nullopt);
  }
}

// The input of a name as the set's naming writes it, or the fault of a name
// that is no input's.
const inputs::Input* named(const inputs::InputSet& set, std::string_view name,
                           std::optional<Fault>& f) {
  // `f` is filled exactly when the result is null, so callers test the pointer and return `f` as
  // it stands.
  const inputs::Input* input = inputs::find_named_input(name, set.naming);
  if (input == nullptr)
    f = fault(Fault::Kind::UnknownInput, inputs::unknown_input(name, set.naming),
              std::string(name));
  return input;
}

// A value of the wrong kind for the input, or not a number.
Fault value_fault(const inputs::InputSet& set, const inputs::Input& input, std::string message) {
  return fault(Fault::Kind::NotANumber, std::move(message), detail::fault_name(input, set.naming));
}

}  // namespace

// Rows follow kInputs whatever the units, so row i of two tables is the same input. input_help
// relies on that when it pairs this table with describe().
std::vector<InputInfo> input_table(Units units) {
  std::vector<InputInfo> table;
  for (const inputs::Input& input : inputs::kInputs)
    table.push_back(info_of(input, units == Units::Metric));
  return table;
}

std::string input_help(Naming naming) {
  const inputs::Naming n = detail::internal_naming(naming);
  const std::vector<InputInfo> metric = input_table(Units::Metric);
  // Built from a form with nothing given, so the accepted ranges and start-up values are those of
  // an untouched dialog.
  const std::vector<InputState> form = Inputs(Units::Imperial, naming).describe();
  std::string text;
  for (std::size_t i = 0; i < form.size(); ++i) {
    const InputInfo& info = form[i].info;
    const std::string name = n == inputs::Naming::Option    ? "--" + info.name
                             : n == inputs::Naming::Keyword ? info.keyword
                                                            : info.name;
    text += "    " + name + ": " + info.meaning + "; " + (info.unit.empty() ? "-" : info.unit);
    // The second unit appears just where it differs, so an input without a metric counterpart
    // prints one unit.
    if (metric[i].unit != info.unit) text += " (metric: " + metric[i].unit + ")";
    text += info.yes_no ? "; a Y/N answer, N unless given\n" : "; start-up " + info.startup + "\n";
    if (!form[i].accepted.empty()) text += "        accepts " + form[i].accepted + "\n";
    if (!info.asked.empty()) text += "        asked " + inputs::named_as(info.asked, n) + "\n";
  }
  return text;
}

std::optional<std::string> convert_input_text(std::string_view name, std::string_view text,
                                              Units from, Units to) {
  const inputs::Input* input = inputs::find_named_input(name, inputs::Naming::Field);
  if (input == nullptr) return std::nullopt;
  if (input->is_yes_no()) return std::string(text);
  // The typed value is in the dialog's units whichever way the text was written; both directions
  // below start from it.
  const std::optional<float> typed = inputs::typed_value(*input, text, from == Units::Metric);
  if (!typed) return std::nullopt;
  const inputs::MetricInput* m = inputs::metric_input(input->question);
  // Returned only after the text has been read as a number, so bad text gives nullopt even when no
  // conversion is needed.
  if (m == nullptr || from == to) return std::string(text);
  if (to == Units::Imperial) {
    char shortest[kShortestTextMax];
    // The string ends where write_shortest reports, so the buffer needs no terminator.
    return std::string(shortest, write_shortest(shortest, *typed));
  }
  // The page's seven digits where they give the same value, else every digit needed.
  const double metric = static_cast<double>(*typed) * m->per_dialog_unit;
  std::string converted = format_number(static_cast<float>(metric));
  // The shortened text is read back as metric input. Should it land on another float, or not be
  // readable, the longer text replaces it, so converting never changes the value a run would use.
  if (inputs::typed_value(*input, converted, true) != typed)
    converted = inputs::number_given_text(metric);
  return converted;
}

Inputs::Inputs(Units units, Naming naming) : state_(std::make_unique<detail::InputsState>()) {
  state_->set.metric = units == Units::Metric;
  state_->set.naming = detail::internal_naming(naming);
  state_->set.given.reserve(8);
}
Inputs::~Inputs() = default;
// Each object owns its state, so changing a copy leaves the source alone. The copied `given`
// entries still point at the shared table rows.
Inputs::Inputs(const Inputs& other)
    : state_(std::make_unique<detail::InputsState>(*other.state_)) {}
Inputs& Inputs::operator=(const Inputs& other) {
  // The new state is built before the old one is let go, so a copy that throws leaves this object
  // as it was.
  if (this != &other) state_ = std::make_unique<detail::InputsState>(*other.state_);
  return *this;
}
// A moved-from object holds no state. It may be assigned to or destroyed, but the other methods
// dereference the state and must not be called on it.
Inputs::Inputs(Inputs&&) noexcept = default;
Inputs& Inputs::operator=(Inputs&&) noexcept = default;

Units Inputs::units() const { return state_->set.metric ? Units::Metric : Units::Imperial; }

Naming Inputs::naming() const {
  switch (state_->set.naming) {
    case inputs::Naming::Option:
      return Naming::Option;
    case inputs::Naming::Keyword:
      return Naming::Keyword;
    case inputs::Naming::Field:
      break;
  }
  return Naming::Field;
}

std::optional<Fault> Inputs::set(std::string_view name, double value) {
  inputs::InputSet& set = state_->set;
  std::optional<Fault> f;
  const inputs::Input* input = named(set, name, f);
  if (input == nullptr) return f;
  if (input->is_yes_no()) {
    // A flag as a number: 1 gives it, 0 takes it back.
    if (value == 1 || value == 0) return set_flag(name, value == 1);
    return value_fault(set, *input,
                       inputs::with_value(*input, inputs::number_given_text(value), set.naming) +
                           ": a Y/N answer is given as 1 or 0");
  }
  // As its text would be taken, which reads back as the value.
  remove(set, *input);
  // The old value is already gone here, so a refused number leaves the input not given rather than
  // at its former value.
  const std::optional<float> typed = inputs::typed_number(*input, value, set.metric);
  std::string text = inputs::number_given_text(value);
  if (!typed) return value_fault(set, *input, inputs::not_a_number(*input, text, set.naming));
  // `given` keeps the text for options() and describe(), `entries` the float that a run uses; the
  // two have to change together.
  set.given.push_back({input, std::move(text)});
  set.entries.type(input->question, *typed);
  return std::nullopt;
}

std::optional<Fault> Inputs::set(std::string_view name, std::string_view text) {
  inputs::InputSet& set = state_->set;
  std::optional<Fault> f;
  const inputs::Input* input = named(set, name, f);
  if (input == nullptr) return f;
  if (input->is_yes_no()) {
    // Just the capital letters match: "y" or "yes" is refused and the earlier answer stays.
    if (text == "Y" || text == "N") return set_flag(name, text == "Y");
    return value_fault(
        set, *input, inputs::with_value(*input, text, set.naming) + ": refused (accepted: Y or N)");
  }
  remove(set, *input);
  const std::string value(text);
  if (std::string error = inputs::take_input(set, *input, value); !error.empty())
    return value_fault(set, *input, error);
  // Dereferenced without a test because take_input has just accepted the same text in the same
  // units.
  set.entries.type(input->question, *inputs::typed_value(*input, value, set.metric));
  return std::nullopt;
}

std::optional<Fault> Inputs::set_flag(std::string_view name, bool yes) {
  inputs::InputSet& set = state_->set;
  std::optional<Fault> f;
  const inputs::Input* input = named(set, name, f);
  if (input == nullptr) return f;
  if (!input->is_yes_no())
    return value_fault(
        set, *input, inputs::input_name(*input, set.naming) + " takes a number, not a Y/N answer");
  remove(set, *input);
  // A Y is put in the set; an N is the removal alone, so an input answered N is not listed as
  // given.
  if (yes) inputs::take_input(set, *input, "");
  return std::nullopt;
}

std::optional<Fault> Inputs::clear(std::string_view name) {
  inputs::InputSet& set = state_->set;
  std::optional<Fault> f;
  const inputs::Input* input = named(set, name, f);
  if (input == nullptr) return f;
  // Clearing an input that was not given is no fault.
  remove(set, *input);
  return std::nullopt;
}

// Names are the table's, whatever the set's naming. A number set again moves to the end, as its
// old entry is removed first.
std::vector<std::string> Inputs::given() const {
  std::vector<std::string> names;
  for (const inputs::Given& g : state_->set.given) names.emplace_back(g.input->name);
  return names;
}

std::vector<InputState> Inputs::describe() const {
  const inputs::InputSet& set = state_->set;
  // The walk is made afresh from the start-up values on each call, so what is asked and accepted
  // follows the entries as they stand now.
  RunParameters held;
  set_startup_values(held);
  const EntriesOutcome outcome = apply_entries(set.entries, held);
  std::vector<InputState> form;
  for (const inputs::Input& input : inputs::kInputs) {
    InputState s;
    s.info = info_of(input, set.metric);
    if (const inputs::Given* g = set.given_as(input.question))
      s.given = input.is_yes_no() ? std::string("Y") : g->text;
    s.asked = outcome.was_asked(input.question);
    if (!input.is_yes_no()) s.accepted = inputs::accepted_text(input, held, set.metric);
    form.push_back(std::move(s));
  }
  return form;
}

std::vector<std::string> Inputs::options() const {
  std::vector<std::string> args;
  for (const inputs::Given& g : state_->set.given) {
    args.push_back("--" + std::string(g.input->name));
    // A yes/no option stands without a value. Numbers keep their given text, so the closing
    // --metric is needed for them to read the same: 20 gives "--thickness", "20", "--metric".
    if (!g.input->is_yes_no()) args.push_back(g.text);
  }
  if (state_->set.metric) args.emplace_back("--metric");
  return args;
}

std::optional<Fault> type_fault(const Inputs& inputs, std::string_view name,
                                std::string_view given) {
  // The parameter hides the namespace of the same name, except before "::", where lookup considers
  // namespaces and types only.
  const inputs::InputSet& set = inputs.state_->set;
  std::optional<Fault> f;
  const inputs::Input* input = named(set, name, f);
  if (input == nullptr) return f;
  return value_fault(set, *input,
                     inputs::with_value(*input, given, set.naming) +
                         (input->is_yes_no() ? ": not a Y/N answer" : ": not a number"));
}

}  // namespace nbl
