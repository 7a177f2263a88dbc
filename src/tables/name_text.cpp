// The check of a name, character by character.
#include "tables/name_text.h"

#include <cstdio>

#include "console/utf8.h"

namespace nbl::tables {

// Decodes the name one UTF-8 sequence at a time and returns at the first fault, so later ones go
// unreported.
std::string name_fault(std::string_view name) {
  std::size_t character = 0;
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t n = utf8_sequence_length(name, i);
    if (n == 0) return "is not UTF-8 text";
    const char32_t code = utf8_code_point(name, i, n);
    i += n;
    // Counts code points from 1, not bytes: an escape after a two-byte letter is character 2,
    // though it is the third byte.
    ++character;
    const bool control = (code < 0x20 && code != '\t') || (code >= 0x7f && code <= 0x9f);
    const bool not_a_character = code == 0xFFFE || code == 0xFFFF;
    if (!control && !not_a_character) continue;
    // Only codes up to U+FFFF get here, so six characters and the null fit.
    char code_text[16];
    std::snprintf(code_text, sizeof code_text, "U+%04X", static_cast<unsigned>(code));
    const std::string at = " at character " + std::to_string(character);
    if (control)
      return std::string("holds the control character ") + code_text + at +
             " (a name holds no control characters but tabs, no line breaks)";
    return std::string("holds ") + code_text + at + ", which is not a character (XML forbids it)";
  }
  return "";
}

}  // namespace nbl::tables
