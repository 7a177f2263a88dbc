// A strict reader of the one-object lines the tools write in JSON Lines, for
// tests: the whole grammar of RFC 8259 for an object whose values are
// strings, numbers, true, false or null (no nested objects or arrays).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nbl::testing {

struct JsonValue {
  enum class Kind { String, Number, True, False, Null } kind = Kind::Null;
  std::string text;  // a string's decoded text (UTF-8), or a number as written
};

struct JsonObject {
  std::vector<std::string> keys;  // in the order written
  std::map<std::string, JsonValue> values;
  const JsonValue& at(const std::string& key) const { return values.at(key); }
};

// The object of one line (without its line feed), or the reason it is not
// one: a grammar error, a duplicate key, text after the object.
struct JsonRead {
  std::optional<JsonObject> object;
  std::string error;
};
JsonRead read_json_object(const std::string& line);

}  // namespace nbl::testing
