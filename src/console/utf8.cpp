// Well-formed UTF-8 sequences and their code points.
#include "console/utf8.h"

namespace nbl {

namespace {

// Checks and decodes UTF-8 straight from the bytes. utf8_sequence_length validates one sequence
// and gives its length, is_utf8 steps through a text by those lengths, and utf8_code_point decodes
// without checking, so its caller must pass a length that validation returned.
bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::size_t utf8_sequence_length(std::string_view s, std::size_t i) {
  const auto byte = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The leads E0, ED, F0 and F4 narrow this range; that alone keeps out overlong forms, surrogates
  // and values above U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below, which would run past the end of a truncated sequence.
  if (i + length > s.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!is_continuation(byte(i + k))) return 0;
  }
  return length;
}

char32_t utf8_code_point(std::string_view s, std::size_t i, std::size_t length) {
  const auto byte = [&s](std::size_t k) {
    return static_cast<char32_t>(static_cast<unsigned char>(s[k]));
  };
  if (length == 1) return byte(i);
  // The lead byte's bits: 5 of a two-byte sequence, 4 of three, 3 of four.
  char32_t code = byte(i) & (0x7Fu >> length);
  // Each further byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
  for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (byte(i + k) & 0x3Fu);
  return code;
}

bool is_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = utf8_sequence_length(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace nbl
