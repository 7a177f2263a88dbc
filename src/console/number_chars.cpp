// Number text into a fixed buffer, through the one number formatter.
#include "console/number_chars.h"

#include <algorithm>
#include <string>

#include "console/number_text.h"

namespace nbl {

std::size_t put_number(float value, char* out) {
  // The formatter's text always fits the string's own inline storage, so
  // this allocates nothing.
  const std::string text = format_number(value);
  const std::size_t n = std::min(text.size(), kNumberChars);
  std::copy_n(text.data(), n, out);
  return n;
}

}  // namespace nbl
