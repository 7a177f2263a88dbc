// The number text as it was first made, through the C library's "%.7G": the
// yardstick that the fast formatter is checked and timed against. Never used
// by the programs themselves.
#pragma once

#include <string>

namespace nbl::testing {

std::string reference_format_number(float value);

}  // namespace nbl::testing
