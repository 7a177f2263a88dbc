// Splitting raw terminal bytes into keys.
#include "console/keys.h"

namespace nbl {

namespace {

constexpr char kEscape = '\x1b';

bool is_continuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xbf; }

// Bytes after the lead of a UTF-8 character, and the range of the first of
// them (narrower after E0, ED, F0 and F4: no overlong forms, no surrogates).
struct Utf8Lead {
  std::size_t following;
  unsigned char low, high;
};

std::optional<Utf8Lead> utf8_lead(unsigned char byte) {
  if (byte >= 0xc2 && byte <= 0xdf) return Utf8Lead{1, 0x80, 0xbf};
  if (byte == 0xe0) return Utf8Lead{2, 0xa0, 0xbf};
  if (byte == 0xed) return Utf8Lead{2, 0x80, 0x9f};
  if (byte >= 0xe1 && byte <= 0xef) return Utf8Lead{2, 0x80, 0xbf};
  if (byte == 0xf0) return Utf8Lead{3, 0x90, 0xbf};
  if (byte >= 0xf1 && byte <= 0xf3) return Utf8Lead{3, 0x80, 0xbf};
  if (byte == 0xf4) return Utf8Lead{3, 0x80, 0x8f};
  return std::nullopt;
}

std::optional<DecodedKey> cut_short(std::size_t length, bool more_coming) {
  if (more_coming) return std::nullopt;
  return DecodedKey{KeyKind::Ignored, length};
}

std::optional<DecodedKey> decode_utf8(std::string_view bytes, bool more_coming) {
  const std::optional<Utf8Lead> lead = utf8_lead(static_cast<unsigned char>(bytes[0]));
  if (!lead) return DecodedKey{KeyKind::Ignored, 1};
  for (std::size_t i = 1; i <= lead->following; ++i) {
    if (i == bytes.size()) return cut_short(i, more_coming);
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const bool fits = i == 1 ? byte >= lead->low && byte <= lead->high : is_continuation(byte);
    // A broken character is dropped; the byte that broke it is a key of its own.
    if (!fits) return DecodedKey{KeyKind::Ignored, i};
  }
  return DecodedKey{KeyKind::Character, lead->following + 1};
}

// The first number of a parameter string such as "3" or "1;5"; -1 if none.
int first_parameter(std::string_view parameters) {
  int value = -1;
  for (char c : parameters) {
    if (c < '0' || c > '9') break;
    value = (value < 0 ? 0 : value * 10) + (c - '0');
    if (value > 9999) return -1;
  }
  return value;
}

// A key's own final byte, shared by CSI and SS3 sequences.
std::optional<KeyKind> cursor_key(char final_byte) {
  switch (final_byte) {
    case 'A':
      return KeyKind::Up;
    case 'B':
      return KeyKind::Down;
    case 'C':
      return KeyKind::Right;
    case 'D':
      return KeyKind::Left;
    case 'H':
      return KeyKind::Home;
    case 'F':
      return KeyKind::End;
    default:
      return std::nullopt;
  }
}

KeyKind csi_key(std::string_view parameters, char final_byte) {
  const bool plain = parameters.empty() || parameters == "1" ||
                     parameters.substr(0, 2) == "1;";  // with Shift, Ctrl or Alt
  if (const std::optional<KeyKind> key = cursor_key(final_byte); key && plain) return *key;
  if (final_byte != '~') return KeyKind::Ignored;
  switch (first_parameter(parameters)) {
    case 1:
    case 7:
      return KeyKind::Home;
    case 4:
    case 8:
      return KeyKind::End;
    case 3:
      return KeyKind::Delete;
    case 200:
    case 201:
      return KeyKind::Report;  // the start and end of a bracketed paste
    default:
      return KeyKind::Ignored;  // Insert, Page Up/Down, F5 and up
  }
}

// ESC [ parameters intermediates final. A mouse report in the old form
// (ESC [ M and three bytes) is taken whole as well.
std::optional<DecodedKey> decode_csi(std::string_view bytes, bool more_coming) {
  std::size_t i = 2;
  while (i < bytes.size() && bytes[i] >= 0x30 && bytes[i] <= 0x3f) ++i;
  const std::string_view parameters = bytes.substr(2, i - 2);
  while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x2f) ++i;
  if (i == bytes.size()) return cut_short(i, more_coming);
  const char final_byte = bytes[i];
  // Anything else (a control byte, say) ends the broken sequence and counts on its own.
  if (final_byte < 0x40 || final_byte > 0x7e) return DecodedKey{KeyKind::Ignored, i};
  if (final_byte == 'M' && i == 2) {
    constexpr std::size_t kMouseReport = 6;
    if (bytes.size() < kMouseReport) return cut_short(bytes.size(), more_coming);
    return DecodedKey{KeyKind::Report, kMouseReport};
  }
  // A mouse report in the SGR form: ESC [ < button ; column ; row M (or m).
  if (!parameters.empty() && parameters[0] == '<' && (final_byte == 'M' || final_byte == 'm'))
    return DecodedKey{KeyKind::Report, i + 1};
  return DecodedKey{csi_key(parameters, final_byte), i + 1};
}

std::optional<DecodedKey> decode_escape(std::string_view bytes, bool more_coming) {
  if (bytes.size() == 1) return cut_short(1, more_coming);  // Escape alone, or more to come
  const auto second = static_cast<unsigned char>(bytes[1]);
  if (second == '[') return decode_csi(bytes, more_coming);
  if (second == 'O') {
    if (bytes.size() == 2) return cut_short(2, more_coming);
    const char final_byte = bytes[2];
    if (final_byte < 0x40 || final_byte > 0x7e) return DecodedKey{KeyKind::Ignored, 2};
    return DecodedKey{cursor_key(final_byte).value_or(KeyKind::Ignored), 3};
  }
  // Alt with a key (ESC and the key's byte); before any other byte Escape stood alone.
  if (second >= 0x20 && second <= 0x7f) return DecodedKey{KeyKind::Ignored, 2};
  return DecodedKey{KeyKind::Ignored, 1};
}

}  // namespace

std::optional<DecodedKey> decode_key(std::string_view bytes, bool more_coming) {
  if (bytes.empty()) return std::nullopt;
  const auto byte = static_cast<unsigned char>(bytes[0]);
  if (byte == kEscape) return decode_escape(bytes, more_coming);
  if (byte == '\r' || byte == '\n') return DecodedKey{KeyKind::Enter, 1};
  if (byte < 0x20 || byte == 0x7f) return DecodedKey{KeyKind::Control, 1};
  if (byte < 0x80) return DecodedKey{KeyKind::Character, 1};
  return decode_utf8(bytes, more_coming);
}

}  // namespace nbl
