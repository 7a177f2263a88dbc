// A small checking parser of XML: tags, attributes, entities and characters.
#include "support/xml_check.h"

#include <set>
#include <vector>

#include "console/utf8.h"

namespace nbl::testing {

namespace {

// Reads a document from front to back and stops at the first fault, given as a text with its byte
// offset. A first pass checks the characters of the whole document; the scan after it can then
// compare single bytes, since in valid UTF-8 every byte of a longer sequence is 0x80 or more and
// cannot pass for '<', '&' or a quote. One position moves forward through the helpers, and a stack
// of the open elements' names pairs end tags with start tags. The names are views into the
// document, which must outlive the check.
bool is_name_start(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// A digit, '-' or '.' may stand inside a name but not open it, so "<1a>" is refused as a '<' that
// starts no tag.
bool is_name_char(char c) {
  return is_name_start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Serves for one run: run() moves i_ forward and nothing sets it back.
class Checker {
 public:
  explicit Checker(std::string_view d) : d_(d) {}

  std::string run() {
    if (std::string e = characters(); !e.empty()) return e;
    // Recognised at byte 0 alone. A "<?" or "<!DOCTYPE" met by the loop below reaches the start
    // tag branch, where '?' and '!' open no name, and is refused.
    if (d_.substr(0, 5) == "<?xml") {
      const std::size_t end = d_.find("?>");
      if (end == std::string_view::npos) return fault(0, "an XML declaration not closed");
      i_ = end + 2;
    }
    // An empty stack alone cannot tell the time before the root element from the time after it;
    // this flag does.
    bool root_seen = false;
    std::vector<std::string_view> open;
    while (i_ < d_.size()) {
      if (d_[i_] != '<') {
        const std::size_t start = i_;
        while (i_ < d_.size() && d_[i_] != '<') ++i_;
        const std::string_view text = d_.substr(start, i_ - start);
        // Only blanks may stand before or after the root. Even "&#32;" is refused here, as its '&'
        // is not a blank.
        if (open.empty()) {
          for (char c : text) {
            if (!is_blank(c)) return fault(start, "text outside the root element");
          }
          continue;
        }
        if (std::string e = references(text, start); !e.empty()) return e;
        if (text.find('>') != std::string_view::npos && text.find("]]>") != std::string_view::npos)
          return fault(start, "]]> in character data");
        continue;
      }
      if (d_.substr(i_, 4) == "<!--") {
        // Searched from behind the "<!--", so that in "<!-->" the opening dashes do not also count
        // as the closing ones.
        const std::size_t end = d_.find("-->", i_ + 4);
        if (end == std::string_view::npos) return fault(i_, "a comment not closed");
        if (d_.substr(i_ + 4, end - i_ - 4).find("--") != std::string_view::npos)
          return fault(i_, "-- inside a comment");
        i_ = end + 3;
        continue;
      }
      if (d_.substr(i_, 2) == "</") {
        const std::size_t at = i_;
        i_ += 2;
        const std::string_view name = take_name();
        if (name.empty()) return fault(at, "an end tag without a name");
        skip_blanks();
        if (i_ >= d_.size() || d_[i_] != '>') return fault(at, "an end tag not closed");
        ++i_;
        // Elements close in reverse order: in "<a><b></a>" the innermost open name is b, so the
        // end tag a is a fault. The test for an empty stack must come first, as back() needs an
        // element.
        if (open.empty() || open.back() != name)
          return fault(at, "the end tag </" + std::string(name) + "> matches no start tag");
        open.pop_back();
        continue;
      }
      const std::size_t at = i_;
      ++i_;
      const std::string_view name = take_name();
      if (name.empty()) return fault(at, "a '<' that starts no tag");
      if (open.empty() && root_seen) return fault(at, "a second root element");
      std::set<std::string_view> attributes;
      for (;;) {
        // Remembered because a blank is optional before '>' and "/>" but required before an
        // attribute: a="1"b="2" fails at the b.
        const bool blank = skip_blanks();
        if (i_ >= d_.size()) return fault(at, "a start tag not closed");
        // An element without content is never pushed, having no end tag to wait for, but it still
        // counts as the root: "<a/>" is a whole document.
        if (d_.substr(i_, 2) == "/>") {
          i_ += 2;
          root_seen = true;
          break;
        }
        if (d_[i_] == '>') {
          ++i_;
          root_seen = true;
          open.push_back(name);
          break;
        }
        if (!blank) return fault(i_, "no blank before an attribute");
        const std::size_t attribute_at = i_;
        const std::string_view attribute = take_name();
        if (attribute.empty()) return fault(i_, "a character that starts no attribute");
        if (!attributes.insert(attribute).second)
          return fault(attribute_at, "the attribute " + std::string(attribute) + " given twice");
        skip_blanks();
        if (i_ >= d_.size() || d_[i_] != '=') return fault(attribute_at, "an attribute without =");
        ++i_;
        skip_blanks();
        if (i_ >= d_.size() || (d_[i_] != '"' && d_[i_] != '\''))
          return fault(attribute_at, "an attribute value not quoted");
        const char quote = d_[i_++];
        // Only the same kind of quote ends the value, so the other kind may stand inside it.
        const std::size_t end = d_.find(quote, i_);
        if (end == std::string_view::npos)
          return fault(attribute_at, "an attribute value not closed");
        const std::string_view value = d_.substr(i_, end - i_);
        if (value.find('<') != std::string_view::npos)
          return fault(attribute_at, "a '<' in an attribute value");
        // i_ still marks the start of the value here, which makes the reported offset one of the
        // whole document.
        if (std::string e = references(value, i_); !e.empty()) return e;
        i_ = end + 1;
      }
    }
    if (!open.empty()) return fault(d_.size(), "<" + std::string(open.back()) + "> not closed");
    if (!root_seen) return fault(0, "no root element");
    return "";
  }

 private:
  std::string fault(std::size_t at, const std::string& what) const {
    return "at byte " + std::to_string(at) + ": " + what;
  }

  // Every character one that XML allows.
  std::string characters() const {
    for (std::size_t k = 0; k < d_.size();) {
      const std::size_t n = utf8_sequence_length(d_, k);
      if (n == 0) return fault(k, "a byte that is not UTF-8");
      const char32_t c = utf8_code_point(d_, k, n);
      const bool allowed =
          c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
      // The number is printed in decimal despite the "U+": U+FFFE is reported as U+65534.
      if (!allowed)
        return fault(k, "the character U+" + std::to_string(static_cast<unsigned>(c)) +
                            " (decimal), which XML forbids");
      k += n;
    }
    return "";
  }

  // Every '&' starts an entity XML knows without a document type.
  std::string references(std::string_view text, std::size_t offset) const {
    for (std::size_t k = text.find('&'); k != std::string_view::npos; k = text.find('&', k + 1)) {
      // The name runs to the next ';' however far off, so a bare '&' in "a & b;" is reported as
      // the unknown entity " b".
      const std::size_t end = text.find(';', k);
      if (end == std::string_view::npos) return fault(offset + k, "an '&' that starts no entity");
      const std::string_view name = text.substr(k + 1, end - k - 1);
      const bool predefined =
          name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
      // At least two characters, so that name[1] below exists; "&#;" is refused.
      bool numeric = name.size() > 1 && name[0] == '#';
      if (numeric) {
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        // Without this, "&#x;" would pass, as the loop below finds no wrong digit in an empty
        // text.
        numeric = !digits.empty();
        for (char c : digits) {
          const bool digit =
              (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
          numeric = numeric && digit;
        }
      }
      if (!predefined && !numeric)
        return fault(offset + k, "the entity &" + std::string(name) + "; XML does not know");
    }
    return "";
  }

  // Returns an empty view and leaves i_ in place when no name starts here; the callers turn that
  // into their own fault.
  std::string_view take_name() {
    const std::size_t start = i_;
    if (i_ < d_.size() && is_name_start(d_[i_])) {
      ++i_;
      while (i_ < d_.size() && is_name_char(d_[i_])) ++i_;
    }
    return d_.substr(start, i_ - start);
  }

  bool skip_blanks() {
    const std::size_t start = i_;
    while (i_ < d_.size() && is_blank(d_[i_])) ++i_;
    return i_ > start;
  }

  std::string_view d_;
  std::size_t i_ = 0;
};

}  // namespace

std::string xml_fault(std::string_view document) { return Checker(document).run(); }

}  // namespace nbl::testing
