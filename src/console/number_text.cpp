// Seven significant digits, as the page prints every value.
#include "console/number_text.h"

#include <cmath>
#include <cstdio>

namespace nbl {

std::string format_number(float value) {
  if (value == 0) value = 0;  // negative zero prints as 0
  // Whole values below 1E+07 print as their digits, exactly as "%.7G" does;
  // the common case, done without the floating-point formatter.
  if (std::fabs(value) < 1e7f && value == std::floor(value)) {
    return std::to_string(static_cast<long>(value));
  }
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  return buffer;
}

}  // namespace nbl
