// A recursive-descent reader of one flat JSON object, byte by byte.
#include "support/json_line.h"

#include <cstdint>

namespace nbl::testing {

namespace {

// A single cursor, i_, moves forward through the text. Each helper consumes what it accepts and
// returns false on a mismatch, and read() turns that into a message with the cursor's position.
// The cursor is never reset, so a Reader serves for one read().
class Reader {
 public:
  explicit Reader(const std::string& text) : t_(text) {}

  JsonRead read() {
    JsonObject object;
    space();
    if (!take('{')) return fail("expected {");
    space();
    // An empty object skips the loop. After a comma the loop demands another key, so a trailing
    // comma is refused.
    if (!take('}')) {
      for (;;) {
        space();
        std::string key;
        if (!string(key)) return fail("expected a key");
        space();
        if (!take(':')) return fail("expected :");
        space();
        JsonValue value;
        if (!this->value(value)) return fail("expected a value");
        if (object.values.count(key)) return fail("key given twice: " + key);
        // The keys list keeps the order in which the keys appear in the line.
        object.keys.push_back(key);
        object.values[key] = value;
        space();
        if (take(',')) continue;
        if (take('}')) break;
        return fail("expected , or }");
      }
    }
    space();
    if (i_ != t_.size()) return fail("text after the object");
    return {object, ""};
  }

 private:
  // The position is a zero-based offset of where reading stopped, which can lie beyond the fault's
  // start: an unclosed string reports the end of the text.
  JsonRead fail(const std::string& why) const {
    return {std::nullopt, why + " at byte " + std::to_string(i_)};
  }
  bool at_end() const { return i_ >= t_.size(); }
  char peek() const { return at_end() ? '\0' : t_[i_]; }
  // Nothing is consumed on a mismatch, so callers can try alternatives in turn.
  bool take(char c) {
    if (at_end() || t_[i_] != c) return false;
    ++i_;
    return true;
  }
  void space() {
    while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++i_;
  }
  // What follows the word is not checked here: in "trueX" the word matches, and read() then
  // refuses the X because it expects a comma or brace.
  bool word(const char* w) {
    const std::string s(w);
    if (t_.compare(i_, s.size(), s) != 0) return false;
    i_ += s.size();
    return true;
  }
  bool digits() {
    const std::size_t start = i_;
    while (!at_end() && peek() >= '0' && peek() <= '9') ++i_;
    return i_ > start;
  }

  bool value(JsonValue& v) {
    if (peek() == '"') {
      v.kind = JsonValue::Kind::String;
      return string(v.text);
    }
    if (word("true")) {
      v.kind = JsonValue::Kind::True;
      return true;
    }
    if (word("false")) {
      v.kind = JsonValue::Kind::False;
      return true;
    }
    if (word("null")) {
      v.kind = JsonValue::Kind::Null;
      return true;
    }
    // Whatever is left must be a number, so a nested object or an array fails here and the object
    // stays flat.
    v.kind = JsonValue::Kind::Number;
    return number(v.text);
  }

  bool number(std::string& out) {
    const std::size_t start = i_;
    take('-');
    // A leading 0 stands alone: for 01 the number ends after the 0, and read() refuses the 1.
    if (!take('0') && !digits()) return false;
    if (take('.') && !digits()) return false;
    if (take('e') || take('E')) {
      if (!take('+')) take('-');
      if (!digits()) return false;
    }
    // The number is kept as written, with no conversion that could round or overflow.
    out = t_.substr(start, i_ - start);
    return true;
  }

  // The lead byte tells the sequence length and each following byte carries six bits: 0xE9 becomes
  // C3 A9.
  static void append_utf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }

  bool hex4(std::uint32_t& c) {
    // This check covers all four unguarded reads in the loop below.
    if (i_ + 4 > t_.size()) return false;
    c = 0;
    for (int k = 0; k < 4; ++k) {
      const char h = t_[i_++];
      c <<= 4;
      if (h >= '0' && h <= '9') {
        c |= static_cast<std::uint32_t>(h - '0');
      } else if (h >= 'a' && h <= 'f') {
        c |= static_cast<std::uint32_t>(h - 'a' + 10);
      } else if (h >= 'A' && h <= 'F') {
        c |= static_cast<std::uint32_t>(h - 'A' + 10);
      } else {
        return false;
      }
    }
    return true;
  }

  // A string's text; raw bytes below 0x20 are not allowed in it.
  bool string(std::string& out) {
    if (!take('"')) return false;
    out.clear();
    for (;;) {
      if (at_end()) return false;
      const char c = t_[i_++];
      if (c == '"') return true;
      // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
      // text would be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_end()) return false;
      const char e = t_[i_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::uint32_t code = 0;
          if (!hex4(code)) return false;
          // A high surrogate needs an escaped low one right after it, and the two give one code
          // point: D83D and DE00 make 0x10000 + 0xF400 + 0x200 = 0x1F600.
          if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!take('\\') || !take('u') || !hex4(low) || low < 0xDC00 || low > 0xDFFF)
              return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return false;
          }
          append_utf8(out, code);
          break;
        }
        default:
          return false;
      }
    }
  }

  // This is a reference, not a copy, so the text must outlive the Reader.
  const std::string& t_;
  std::size_t i_ = 0;
};

}  // namespace

JsonRead read_json_object(const std::string& line) { return Reader(line).read(); }

}  // namespace nbl::testing
