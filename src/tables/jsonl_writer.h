// One JSON object on one line, for output in JSON Lines: keys in the order
// added, numbers as given or as the shortest text that reads back to the same
// single-precision value, null where there is no value. Every line it makes
// parses as JSON, whatever the strings and numbers in it.
#pragma once

#include <string>
#include <string_view>

#include "console/utf8.h"

namespace nbl::tables {

// Appends one object to the end of `out`, key by key, without allocating
// beyond the growth of `out`; finish() closes it with its line feed.
class JsonLine {
 public:
  explicit JsonLine(std::string& out) : out_(out) {}
  // A stored single-precision value, in the shortest text that reads back to
  // the same float (0.0805, 17.99997, 2.840192e+37); null when not finite.
  void stored(std::string_view key, float value);
  // A number already printed, such as the page's "2.840192E+37"; null when the
  // text is not a JSON number.
  void printed(std::string_view key, std::string_view number);
  void null(std::string_view key);
  void text(std::string_view key, std::string_view value);
  void finish();

 private:
  void key(std::string_view name);
  std::string& out_;
  bool first_ = true;
};

// The text as a JSON string with its quotes onto the end of `out`: quotes,
// backslashes and control characters escaped; bytes that are not UTF-8
// become U+FFFD.
void append_json_string(std::string& out, std::string_view text);

// Whether the text is a number by JSON's grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool is_json_number(std::string_view text);

}  // namespace nbl::tables
