// The number a typed text begins with.
#pragma once

#include <string_view>

namespace nbl {

// After leading blanks and tabs: an optional sign, digits with at most one
// decimal point and at least one digit, then optionally E or e with an optional
// sign and at least one digit. The longest such prefix is converted in double;
// a text that does not begin with a number gives 0. Never fails.
double text_to_number(std::string_view text);

// Whether the whole text, with nothing before or after it, is such a number.
bool is_plain_number(std::string_view text);

}  // namespace nbl
