// The inputs of a run by name: the names the tools use (the long options
// without their dashes, which are also the cases-file columns and the JSON
// keys: "diameter", "weight", "cap-number", "soft-cap", ..., "velocity").
// An input not given keeps its start-up value, and the set is taken as a
// cases-file row with those cells: each value through the dialog's rounding,
// clamps, resets and derived values, in inches, pounds and ft/sec, or in mm,
// kg and m/s throughout with metric units.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nbl/fault.h"

namespace nbl {

namespace detail {
struct InputsState;
}

// How messages name the inputs given: as options of nblsweep ("--cap-number 1"), as keyword
// arguments of a call, dashes as underscores ("cap_number=1"), or as the fields of a form and
// the columns of a cases file ("cap-number=1").
enum class Naming { Option, Keyword, Field };

enum class Units { Imperial, Metric };

// One input of the table, for a form, a help text or a docstring.
struct InputInfo {
  std::string name;     // "cap-number"
  std::string keyword;  // "cap_number"
  std::string label;    // "AP cap number", for axes and titles
  std::string meaning;  // what it is, in the question's words
  std::string unit;     // in the units of the inputs ("inches", "mm"); "" for none
  bool yes_no = false;  // a Y/N answer, N unless given
  std::string startup;  // the start-up value as the page prints it, in those units; "N"
  std::string asked;    // when the dialog asks it ("only with an AP cap (--cap above 0)"); ""
};

// An input as a form shows it for the inputs given so far.
struct InputState {
  InputInfo info;
  std::optional<std::string> given;  // its value as given; "Y" for a Y/N answer given
  bool asked = false;                // the dialog asks it with these inputs
  std::string accepted;  // what it accepts, with these inputs (the plate's range is that of
                         // the diameter held); "" for a Y/N answer
};

// The table of inputs in the dialog's order.
std::vector<InputInfo> input_table(Units units = Units::Imperial);

// The inputs for a help text or a docstring, one paragraph each, named as `naming` names
// them: "  diameter: projectile diameter; inches (metric: mm); start-up 3", what it accepts
// with the start-up values, and when the dialog asks it.
std::string input_help(Naming naming);
// An input's value given in one units' text as the text of the other units, for a form that
// changes its units or keeps its values in imperial units: to imperial the value the dialog
// takes (in metric, converted as --metric converts it), in the shortest text that reads back
// as it; to metric the page's number text of the converted value where that text is taken as
// the same value, else the shortest text that is. A Y/N answer and an input whose unit stays
// (percent, degrees, calibers, factors) keep their text. Nothing for an unknown name or a
// text that is not a number.
std::optional<std::string> convert_input_text(std::string_view name, std::string_view text,
                                              Units from, Units to);

class Inputs {
 public:
  explicit Inputs(Units units = Units::Imperial, Naming naming = Naming::Option);
  ~Inputs();
  Inputs(const Inputs& other);
  Inputs& operator=(const Inputs& other);
  Inputs(Inputs&&) noexcept;
  Inputs& operator=(Inputs&&) noexcept;

  // An input by its name (with Keyword naming, "cap_number" too) with a number, replacing any
  // value given before; nothing, or the fault: an unknown name, a value that is not a number
  // (NaN, an infinity), a number for a Y/N answer.
  std::optional<Fault> set(std::string_view name, double value);
  // The same with the value as text, read as a cases-file cell reads it: a plain number, or Y
  // or N for a Y/N answer (N takes the input back).
  std::optional<Fault> set(std::string_view name, std::string_view text);
  std::optional<Fault> set(std::string_view name, const char* text) {
    return set(name, std::string_view(text));
  }
  // A Y/N answer: yes gives it, no takes it back.
  std::optional<Fault> set_flag(std::string_view name, bool yes);
  // Takes an input back to its start-up value; an unknown name is a fault.
  std::optional<Fault> clear(std::string_view name);

  Units units() const;
  Naming naming() const;
  // The names of the inputs given, in the order given.
  std::vector<std::string> given() const;
  // The form: every input with its value given, whether the dialog asks it with these inputs
  // and what it accepts.
  std::vector<InputState> describe() const;
  // The inputs as options of nblsweep and nblzone: "--diameter 14 --cap 3.5 ..."; "--metric"
  // in metric.
  std::vector<std::string> options() const;

  const detail::InputsState& state() const { return *state_; }
  friend std::optional<Fault> type_fault(const Inputs& inputs, std::string_view name,
                                         std::string_view given);

 private:
  std::unique_ptr<detail::InputsState> state_;
};

// The fault of a value of neither kind, a number nor a Y/N answer (a text, an object), for
// the input `name`, the value shown as its caller shows it: an unknown name's fault first.
std::optional<Fault> type_fault(const Inputs& inputs, std::string_view name,
                                std::string_view given);

}  // namespace nbl
