// Escapes of control characters, and the cut of a long value.
#include "console/shown_text.h"

#include <cstdio>

#include "console/utf8.h"

namespace nbl {

namespace {

// The text at most `most` bytes long once made visible; `cut` tells whether
// some of it was left out.
std::string made_visible(std::string_view text, std::size_t most, bool& cut) {
  std::string out;
  cut = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = utf8_sequence_length(text, i);
    const char32_t code = n == 0 ? 0 : utf8_code_point(text, i, n);
    char piece[8];
    std::string_view shown_as;
    if (n == 0) {
      std::snprintf(piece, sizeof piece, "\\x%02x", static_cast<unsigned char>(text[i]));
      shown_as = piece;
    } else if (code == '\n') {
      shown_as = "\\n";
    } else if (code == '\r') {
      shown_as = "\\r";
    } else if (code == '\t') {
      shown_as = "\\t";
    } else if (code < 0x20 || code == 0x7f) {
      std::snprintf(piece, sizeof piece, "\\x%02x", static_cast<unsigned>(code));
      shown_as = piece;
    } else if (code >= 0x80 && code <= 0x9f) {
      std::snprintf(piece, sizeof piece, "\\u%04x", static_cast<unsigned>(code));
      shown_as = piece;
    } else {
      shown_as = text.substr(i, n);
    }
    if (out.size() + shown_as.size() > most) {
      cut = true;
      return out;
    }
    out += shown_as;
    i += n == 0 ? 1 : n;
  }
  return out;
}

}  // namespace

std::string visible(std::string_view text) {
  bool cut = false;
  return made_visible(text, std::string::npos, cut);
}

std::string shown(std::string_view text) {
  bool cut = false;
  std::string out = made_visible(text, kShownMost, cut);
  if (cut) out += "...";
  return out;
}

}  // namespace nbl
