// An input's value as typed on a command line or in a cell, in the units of
// the request, and the words of what it accepts when a value is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "inputs/input_table.h"
#include "inputs/naming.h"
#include "model/run_parameters.h"

namespace nbl::inputs {

// The value that an input's text gives the dialog as a typed number: the
// text read as the dialog reads one (in metric, turned into the dialog's unit
// first), stored in single precision; nothing when the text is not a plain
// number. A number beyond single precision (about 3.4E+38), as given or
// once converted, is infinite, which the tools' walk of the dialog refuses.
// A Y/N answer has no value.
std::optional<float> typed_value(const Input& input, std::string_view text, bool metric);
// The same for the number a plain text reads as: what typed_value gives on
// number_given_text(value) for a finite value (a number's text reads back as
// the number), nothing for one that is not finite.
std::optional<float> typed_number(const Input& input, double value, bool metric);

// What an input accepts, in the words of its question's rule and in the
// units of the request; the thickness range is that of the diameter held.
// `beyond`: the value refused is a number beyond single precision that the
// rule's own words would take, and the words say that it must be within it.
std::string accepted_text(const Input& input, const RunParameters& held, bool metric,
                          bool beyond = false);

// Whether the typed value `typed` of the input is refused only for being a
// number beyond single precision: its rule alone would take it (an
// overflowing elongation counts as 25 at the prompt).
bool beyond_single_precision(const Input& input, float typed, const RunParameters& held);

// The message of a value the dialog refuses, `given` as the user gave it (an
// option with its value, a point of a varied input): "GIVEN: refused
// (accepted: ...)", `more` after the accepted words.
std::string refused_value(std::string_view given, const Input& input, const RunParameters& held,
                          bool metric, std::string_view more = "", bool beyond = false);

// The message of an input not given whose start-up value the dialog cannot
// keep here: the cap number, which must be typed with a cap, or another
// input that must be given.
std::string start_up_refused(const Input& input, const RunParameters& held, bool metric,
                             Naming naming = Naming::Option);

// Why an input given had no effect: "has no effect: the dialog asks it ...".
std::string no_effect(const Input& input, Naming naming = Naming::Option);

}  // namespace nbl::inputs
