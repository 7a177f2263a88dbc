// Raw terminal bytes split into keys: each special key taken whole, and a key
// cut short either waited for or ignored.
#include "console/keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace nbl {
namespace {

// A row holds the front of a byte stream and what decode_key should make of it: a kind and the
// number of bytes the key takes, or nothing when the rest must be awaited. The first test covers
// whole keys, the second keys that are cut short or broken. A caller drops the given length and
// decodes again from there, so a wrong length would spoil the next key too.
struct KeyCase {
  std::string bytes;
  bool more_coming;
  std::optional<KeyKind> kind;  // nothing: wait for more
  // Written as 0 where nothing is expected, and not compared in that case.
  std::size_t length;
};

TEST(DecodeKey, TakesEachKeyWhole) {
  // Bytes after the first key must stay untouched: "\r\n" takes 1 and leaves the LF, and "\x1b[D1"
  // takes 3 and leaves the digit. The mouse report that opens with ESC [ M has three more bytes, 6
  // in all, so the x behind it is not part of it.
  const KeyCase cases[] = {
      {"7x", true, KeyKind::Character, 1},
      {"\r\n", true, KeyKind::Enter, 1},
      {"\n", true, KeyKind::Enter, 1},
      {"\x7f", true, KeyKind::Control, 1},
      {"\x01", true, KeyKind::Control, 1},
      {"\xc3\xa9!", true, KeyKind::Character, 2},
      {"\xe2\x82\xac", true, KeyKind::Character, 3},
      {"\xf0\x9f\x98\x80", true, KeyKind::Character, 4},
      {"\x1b[A", true, KeyKind::Up, 3},
      {"\x1b[B", true, KeyKind::Down, 3},
      {"\x1b[C", true, KeyKind::Right, 3},
      {"\x1b[D1", true, KeyKind::Left, 3},
      {"\x1bOD", true, KeyKind::Left, 3},
      {"\x1b[1;5D", true, KeyKind::Left, 6},
      {"\x1b[H", true, KeyKind::Home, 3},
      {"\x1bOF", true, KeyKind::End, 3},
      {"\x1b[1~", true, KeyKind::Home, 4},
      {"\x1b[8~", true, KeyKind::End, 4},
      {"\x1b[3~", true, KeyKind::Delete, 4},
      {"\x1b[3;2~", true, KeyKind::Delete, 6},
      {"\x1b[15~", true, KeyKind::Ignored, 5},
      {"\x1bOP", true, KeyKind::Ignored, 3},
      {"\x1b[2A", true, KeyKind::Ignored, 4},
      {"\x1bx", true, KeyKind::Ignored, 2},
      {"\x1b[200~", true, KeyKind::Report, 6},
      {"\x1b[201~", true, KeyKind::Report, 6},
      {"\x1b[M !!x", true, KeyKind::Report, 6},
      {"\x1b[<35;80;43M", true, KeyKind::Report, 12},
  };
  for (const KeyCase& c : cases) {
    const std::optional<DecodedKey> key = decode_key(c.bytes, c.more_coming);
    // An assertion that stops the test, because the lines below read through the optional.
    ASSERT_TRUE(key.has_value()) << c.bytes;
    EXPECT_EQ(key->kind, *c.kind) << c.bytes;
    EXPECT_EQ(key->length, c.length) << c.bytes;
  }
}

TEST(DecodeKey, KeyCutShortWaitsWhileMoreIsComingAndIsIgnoredOtherwise) {
  // The length decides what survives a broken key. "\x1b[1\r" gives up 3 bytes and keeps the
  // carriage return, so ENTER still works after a damaged sequence. An empty input gives nothing
  // even when no more is coming.
  const KeyCase cases[] = {
      {"\x1b", true, std::nullopt, 0},
      {"\x1b", false, KeyKind::Ignored, 1},
      {"\x1b[", true, std::nullopt, 0},
      {"\x1b[1;5", false, KeyKind::Ignored, 5},
      {"\x1bO", true, std::nullopt, 0},
      {"\x1b[M !", true, std::nullopt, 0},
      {"\x1b[M !", false, KeyKind::Ignored, 5},
      {"\xe2\x82", true, std::nullopt, 0},
      {"\xe2\x82", false, KeyKind::Ignored, 2},
      // A byte that cannot go on ends the broken key and stands on its own.
      {"\x1b\r", true, KeyKind::Ignored, 1},
      {"\x1b\x1b[A", true, KeyKind::Ignored, 1},
      {"\x1b[1\r", true, KeyKind::Ignored, 3},
      {"\x1bO\r", true, KeyKind::Ignored, 2},
      {"\xc3"
       "1",
       true, KeyKind::Ignored, 1},
      {"\xe0\x80\x80", true, KeyKind::Ignored, 1},  // overlong
      {"\xed\xa0\x80", true, KeyKind::Ignored, 1},  // surrogate
      {"\xa9", true, KeyKind::Ignored, 1},
      {"\xff", true, KeyKind::Ignored, 1},
      {"", false, std::nullopt, 0},
  };
  for (const KeyCase& c : cases) {
    const std::optional<DecodedKey> key = decode_key(c.bytes, c.more_coming);
    ASSERT_EQ(key.has_value(), c.kind.has_value()) << c.bytes;
    // Both are empty here, and reading through either would be undefined.
    if (!key) continue;
    EXPECT_EQ(key->kind, *c.kind) << c.bytes;
    EXPECT_EQ(key->length, c.length) << c.bytes;
  }
}

}  // namespace
}  // namespace nbl
