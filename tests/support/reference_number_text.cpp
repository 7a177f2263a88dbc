// Seven significant digits through snprintf("%.7G"), whole values below
// 1E+07 through std::to_string, negative zero as 0.
#include "support/reference_number_text.h"

#include <cmath>
#include <cstdio>

namespace nbl::testing {

std::string reference_format_number(float value) {
  if (value == 0) value = 0;  // negative zero prints as 0
  if (std::fabs(value) < 1e7f && value == std::floor(value)) {
    return std::to_string(static_cast<long>(value));
  }
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  return buffer;
}

}  // namespace nbl::testing
