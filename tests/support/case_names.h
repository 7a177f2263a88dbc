// Numbers written for the names and descriptions of parameterised test cases,
// so that a listed case or a failure reads "T 0.09, D 3" instead of the bytes
// of the case.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace nbl::testing {

// The shortest decimal text that reads back as the same float: 0.3f is "0.3",
// 17.99997f "17.99997".
inline std::string shortest(float value) {
  char text[32];
  for (int digits = 6; digits < 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) return text;
  }
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// The number as part of a test name, which takes only letters, digits and
// underscores: 0.09 is "0_09", -1 "m1", 5e-07 "5em07".
inline std::string name_part(float value) {
  std::string name = shortest(value);
  for (char& c : name) {
    if (c == '.') c = '_';
    if (c == '-') c = 'm';
    if (c == '+') c = 'p';
  }
  return name;
}

}  // namespace nbl::testing
