// How the inputs given are named in messages: as a tool's options ("--cap-number 1"), as
// keyword arguments of a call, dashes become underscores ("cap_number=1"), or as the fields of
// a form and the columns of a cases file ("cap-number=1"); and the text of a value given as a
// number rather than typed.
#pragma once

#include <string>
#include <string_view>

#include "inputs/input_table.h"

namespace nbl::inputs {

enum class Naming { Option, Keyword, Field };

// "--cap-number", "cap_number" or "cap-number".
std::string input_name(const Input& input, Naming naming);
// The input with its value as given: "--cap-number 1", "cap_number=1", "cap-number=1"; a Y/N
// answer, given without a value, is its name alone.
std::string given_text(const Input& input, std::string_view value, Naming naming);
// The input with any value shown, a Y/N answer's too ("soft_cap=2").
std::string with_value(const Input& input, std::string_view value, Naming naming);
// Words that name inputs as options ("only with an AP cap (--cap above 0)") with each input
// named the other way.
std::string named_as(std::string_view words, Naming naming);
// The input of a name as the naming writes it (the name of its row always works), or nullptr.
const Input* find_named_input(std::string_view name, Naming naming);

// The message of a name that is no input's: the nearest name suggested when one is close.
std::string unknown_input(std::string_view name, Naming naming);

// The text of a number given as a number: the fewest significant digits that read back as the
// same double, as a user would have typed it ("14", "3.5", "1e-05"), so that the value goes
// through the dialog exactly as that text would; "nan", "inf" or "-inf" for the rest, which
// are not numbers to the dialog.
std::string number_given_text(double value);

}  // namespace nbl::inputs
