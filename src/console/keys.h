// The keys in the bytes a terminal sends in raw mode: characters, control
// keys and the escape sequences of special keys, each taken whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace nbl {

enum class KeyKind {
  Character,  // a printable ASCII character or one whole UTF-8 character
  Enter,      // CR or LF
  Control,    // any other control byte: Ctrl-A to Ctrl-Z, Backspace (DEL) and the like
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  Delete,
  Ignored,  // keys without a use: Escape alone, Alt with a key, function keys, stray bytes
  Report,   // what the terminal sends of itself, not a key: mouse reports, paste markers
};

struct DecodedKey {
  KeyKind kind;
  std::size_t length;  // bytes the key takes at the front
};

// The key at the front of `bytes`. While `more_coming`, bytes that stop inside
// an escape sequence or a UTF-8 character give nothing (wait for the rest);
// once no more bytes are coming they are one ignored key. Empty bytes give
// nothing.
std::optional<DecodedKey> decode_key(std::string_view bytes, bool more_coming);

}  // namespace nbl
