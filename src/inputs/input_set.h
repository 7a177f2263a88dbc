// The inputs given to a tool by name, as options of its command line: the
// entries they make for the dialog's walk, each value as given for messages
// and charts, in imperial or metric units.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialog/entries.h"
#include "inputs/input_table.h"
#include "inputs/naming.h"
#include "model/run_parameters.h"

namespace nbl::inputs {

// An input given, with its value as given (empty for a Y/N answer).
struct Given {
  const Input* input;
  std::string text;
  // Where a file gave it, with its text, for messages in place of the
  // option (`guns.csv line 3, column "cap": 20`); empty for an option.
  std::string source = {};
};

struct InputSet {
  RunEntries entries;              // the inputs given as fixed values, once settled
  std::vector<Given> given;        // in the order given
  bool metric = false;             // values in mm, kg and m/s, turned into the dialog's units
  Naming naming = Naming::Option;  // how messages name the inputs given

  bool is_given(Question q) const { return given_as(q) != nullptr; }
  const Given* given_as(Question q) const;
  // Each value given typed into the entries as the dialog takes it, once the
  // units are known.
  void settle();
};

// The message of a value given that is not a number: "--diameter x: not a number".
std::string not_a_number(const Input& input, std::string_view value, Naming naming);

// Takes input `input` given with `value` ("" for a Y/N answer); the message
// of what is wrong with it, or "".
std::string take_input(InputSet& set, const Input& input, const std::string& value);

// The inputs given (`given` says which, a varied one included) that the
// dialog's choices exclude: a hood and an AP cap, the edge effect and a
// soft/tough cap. The message, or "".
std::string excluded_inputs(const std::function<bool(Question)>& given,
                            Naming naming = Naming::Option);

// The message of question `q` refused with these inputs, held as `held`:
// the value given ("--diameter 0: refused (accepted: ...)"), or the start-up
// value the dialog could not keep.
std::string refused_input(const InputSet& set, Question q, const RunParameters& held);

// The message of the first input given (`given` says which) that the dialog
// never asked (`asked` as EntriesOutcome has it), or "".
std::string unasked_input(std::uint32_t asked, const std::function<bool(Question)>& given,
                          Naming naming = Naming::Option);
// The same for the inputs of a set, each named by its option or by the cell
// of the file that gave it.
std::string unasked_input(const InputSet& set, std::uint32_t asked);

// The lowest and highest value of each numeric input that the runs of a
// chart used, as the dialog stored it (after its rounding, clamps and holds),
// in the dialog's units; nothing for an input no run asked.
struct UsedValues {
  float lowest = 0, highest = 0;
};
using UsedInputs = std::array<std::optional<UsedValues>, kQuestionCount>;

// Adds the inputs of one run walked by the dialog (`outcome` says which it
// asked) to those used.
void note_used(UsedInputs& used, const RunParameters& run, const EntriesOutcome& outcome);

// What a chart's fixed-input line says of each input.
struct FixedInputs {
  std::function<bool(Question)> always;      // listed whether given or not
  std::function<bool(Question)> varies;      // varied or solved: left out
  std::function<bool(Question)> from_cases;  // set by the cases, named as such
  UsedInputs used;                           // the values the runs used
};

// The inputs that stay the same at every run, for a chart's head: those
// `always` lists, every other input given, each with the value the runs
// used in the units of the request ("17.99997 to 18 in" where the runs
// differ); none that varies. Then "no windscreen, hood or AP cap" unless a
// covering is given, varies or comes from the cases; then the inputs the
// cases set, by name, each case being named in the chart's legend.
std::string fixed_inputs_text(const InputSet& set, const FixedInputs& fixed);

}  // namespace nbl::inputs
