// Names of inputs in the three namings, and numbers given as numbers.
#include "inputs/naming.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "console/nearest_name.h"
#include "console/shown_text.h"
#include "console/text_to_number.h"
#include "console/tool_frame.h"

namespace nbl::inputs {

namespace {

// Spells a table input's name in the chosen naming, and finds the input again from a name so
// spelled. The switch in input_name decides the spelling; given_text, with_value, named_as and
// unknown_input all go through it, so a new naming has to be settled there first. Nothing is kept
// between calls.
std::string keyword_of(std::string_view name) {
  std::string k(name);
  for (char& c : k) {
    if (c == '-') c = '_';
  }
  return k;
}

bool is_name_char(char c) { return (c >= 'a' && c <= 'z') || c == '-'; }

}  // namespace

std::string input_name(const Input& input, Naming naming) {
  switch (naming) {
    case Naming::Option:
      return "--" + std::string(input.name);
    case Naming::Keyword:
      return keyword_of(input.name);
    case Naming::Field:
      break;
  }
  return input.name;
}

std::string given_text(const Input& input, std::string_view value, Naming naming) {
  if (input.is_yes_no()) return input_name(input, naming);
  return with_value(input, value, naming);
}

std::string with_value(const Input& input, std::string_view value, Naming naming) {
  return input_name(input, naming) + (naming == Naming::Option ? " " : "=") + shown(value);
}

// Copies the words and, at each "--", takes the run of lower-case letters and dashes after it as a
// name. Only a name that find_input knows is replaced: as keywords, "--cap above 0 needs
// --cap-number 1 or 2" becomes "cap above 0 needs cap_number 1 or 2".
std::string named_as(std::string_view words, Naming naming) {
  if (naming == Naming::Option) return std::string(words);
  std::string out;
  for (std::size_t i = 0; i < words.size();) {
    if (words.compare(i, 2, "--") == 0) {
      std::size_t end = i + 2;
      while (end < words.size() && is_name_char(words[end])) ++end;
      if (const Input* input = find_input(words.substr(i + 2, end - i - 2))) {
        out += input_name(*input, naming);
        i = end;
        continue;
      }
    }
    out += words[i++];
  }
  return out;
}

const Input* find_named_input(std::string_view name, Naming naming) {
  if (const Input* input = find_input(name)) return input;
  // The other two namings keep the row's own dashes, so the lookup above has already settled them.
  if (naming != Naming::Keyword) return nullptr;
  // A keyword is the name with underscores for its dashes.
  for (const Input& input : kInputs) {
    const std::string_view row = input.name;
    if (row.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < row.size() && same; ++i)
      same = name[i] == (row[i] == '-' ? '_' : row[i]);
    if (same) return &input;
  }
  return nullptr;
}

std::string unknown_input(std::string_view name, Naming naming) {
  std::vector<std::string> names;
  for (const Input& input : kInputs) names.push_back(input_name(input, naming));
  if (naming == Naming::Option) {
    // The names as options take: without their dashes.
    for (std::string& n : names) n.erase(0, n.find_first_not_of('-'));
    return unknown_option(name, names);
  }
  std::string text = "no input is named " + shown(name);
  if (const std::optional<std::string> near = nearest_name(name, names))
    text += " (did you mean " + *near + "?)";
  return text;
}

std::string number_given_text(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // A whole number as its digits: most values given are.
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    // Zero is apart because a long long has no negative zero, and the sign would be lost. The
    // bound of 1e15 keeps the cast below exact and the digits well within the buffer.
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char digits[24];
    const std::to_chars_result end =
        std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value));
    return std::string(digits, end.ptr);
  }
  char text[32];
  // Tries ever longer texts until one reads back as the same double: 0.125 fails as "0.1" and
  // "0.12" and stops at "0.125". Seventeen significant digits tell any two doubles apart, so the
  // last try needs no fallback.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*g", precision, value);
    if (text_to_number(text) == value) break;
  }
  return text;
}

}  // namespace nbl::inputs
