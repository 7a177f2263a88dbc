// JSON text made by hand: escaped strings, checked numbers, one object a line.
#include "tables/jsonl_writer.h"

#include <cmath>
#include <cstdio>

#include "console/number_text.h"
#include "console/utf8.h"

namespace nbl::tables {

namespace {

// Builds JSON by appending to a string the caller owns. Each member starts in key(), where one
// flag picks the opening brace or a comma, and finish() sets that flag again so the same JsonLine
// can begin another object. Numbers JSON cannot express turn into null, and strings are escaped as
// they are copied.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool is_json_number(std::string_view t) {
  std::size_t i = 0;
  const auto digits = [&t, &i] {
    // At least one digit is required, which is what refuses "1." and "1e+".
    const std::size_t start = i;
    while (i < t.size() && is_digit(t[i])) ++i;
    return i > start;
  };
  if (i < t.size() && t[i] == '-') ++i;
  // A leading zero stands alone as the integer part: "012" stops after the 0 with i at 1, and the
  // final length comparison refuses it.
  if (i < t.size() && t[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == t.size();
}

void append_json_string(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const std::size_t n = utf8_sequence_length(text, i);
    if (n == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD for a byte that is not UTF-8
      // Moves on by a single byte, so decoding resumes at the very next one.
      ++i;
      continue;
    }
    if (n > 1) {
      out.append(text, i, n);
      i += n;
      continue;
    }
    ++i;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void JsonLine::key(std::string_view name) {
  out_ += first_ ? '{' : ',';
  first_ = false;
  append_json_string(out_, name);
  out_ += ':';
}

void JsonLine::stored(std::string_view name, float value) {
  // Tested before key() is called, since null() writes the key itself and the name would otherwise
  // appear twice.
  if (!std::isfinite(value)) return null(name);
  key(name);
  char buffer[kShortestTextMax];
  out_.append(buffer, write_shortest(buffer, value));
}

void JsonLine::printed(std::string_view name, std::string_view number) {
  if (!is_json_number(number)) return null(name);
  key(name);
  out_ += number;
}

void JsonLine::null(std::string_view name) {
  key(name);
  out_ += "null";
}

void JsonLine::text(std::string_view name, std::string_view value) {
  key(name);
  append_json_string(out_, value);
}

void JsonLine::finish() {
  // With no member added the brace is still unwritten, so an empty object comes out as {}.
  if (first_) out_ += '{';
  out_ += "}\n";
  first_ = true;
}

}  // namespace nbl::tables
