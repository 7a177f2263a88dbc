// The text of a number as the page, the echo lines and the tables print it.
#pragma once

#include <string>

namespace nbl {

// The value as the console prints it, without the blanks around it: seven
// significant digits in the "%.7G" form, negative zero as 0.
std::string format_number(float value);

}  // namespace nbl
