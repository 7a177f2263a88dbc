// The line editor of the numeric prompts: a table of key sequences, each row
// checking the returned line and what the row shows.
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"

namespace nbl {
namespace {

using State = LineEditor::State;

// What a test sees of a LineEditor after typing. The helper type() feeds the chunks, takes one
// view of the row and packs both into this struct, which the key tables compare with their rows.
// The tests on scrolling, on the bytes taken and on the length limit call feed and view
// themselves, since there each single call matters. The last two leave the editor aside and check
// the drawing of a row and the history of earlier lines.
struct Typed {
  State state;
  std::string line;
  std::string shown;
  // Counted from the left edge of the row, start column included: a line begun at column 4 with
  // the cursor behind five characters gives 9.
  int cursor_column;
  std::string left;  // bytes after the line end, not taken
};

// Each chunk arrives whole, then nothing comes for a while (so a sequence cut
// short at a chunk's end is over).
Typed type(LineEditor& editor, const std::vector<std::string>& chunks, int start = 0,
           int columns = 80) {
  std::string left;
  for (const std::string& chunk : chunks) {
    const std::size_t taken = editor.feed(chunk, false);
    // Replaced for each chunk, so only the rest of the last one is kept.
    left = chunk.substr(taken);
  }
  // One view after all the typing. This is enough for lines that fit the row; where the window has
  // to scroll, the result depends on the views taken in between.
  const LineEditor::View view = editor.view(start, columns);
  return Typed{editor.state(), editor.line(), view.text, view.cursor_column, left};
}

constexpr const char* kLeft = "\x1b[D";
constexpr const char* kRight = "\x1b[C";
constexpr const char* kUp = "\x1b[A";
constexpr const char* kDown = "\x1b[B";

// Joins the parts into one chunk, so that they arrive without a pause. As separate chunks, an
// escape sequence split between two of them would be dropped.
std::string keys(std::initializer_list<std::string> parts) {
  std::string all;
  for (const std::string& part : parts) all += part;
  return all;
}

struct KeyRow {
  const char* what;
  // More than one chunk means a pause. {"1\x1b", "2"} ends the lone Escape before the 2 comes; in
  // a single chunk the two bytes could be read as Alt with a key.
  std::vector<std::string> chunks;
  State state;
  std::string line;
  std::string shown;
  int cursor_column;
};

TEST(LineEditor, KeySequences) {
  // Some literals are split because a hex escape takes in every hex digit after it: "\x7f"
  // followed directly by 3 would be one escape. In "Left twice, then an insert" the cursor goes
  // from 2 to 0, the 2 is put in front of "16" and the cursor stands at 1, where ENTER leaves it.
  // Ctrl-W twice on "1 2 34" first leaves "1 2 ", then takes the blank and the 2 together and
  // leaves "1 ".
  const KeyRow rows[] = {
      {"digits, then ENTER", {"216\r"}, State::Done, "216", "216", 3},
      {"typing goes on without ENTER", {"21"}, State::Editing, "21", "21", 2},
      {"Left twice, then an insert",
       {keys({"16", kLeft, kLeft, "2\r"})},
       State::Done,
       "216",
       "216",
       1},
      {"Left, a point, ENTER", {keys({"35", kLeft, ".\r"})}, State::Done, "3.5", "3.5", 2},
      {"Right after Left",
       {keys({"13", kLeft, kLeft, kRight, "2\r"})},
       State::Done,
       "123",
       "123",
       2},
      {"Left at the start and Right at the end stay",
       {keys({kLeft, "1", kRight, kRight, "2"})},
       State::Editing,
       "12",
       "12",
       2},
      {"Home and End, CSI form", {keys({"23\x1b[H1\x1b[F4"})}, State::Editing, "1234", "1234", 4},
      {"Home and End, SS3 form", {keys({"23\x1bOH1\x1bOF4"})}, State::Editing, "1234", "1234", 4},
      {"Home and End, tilde forms",
       {keys({"23\x1b[1~1\x1b[4~4\x1b[7~"})},
       State::Editing,
       "1234",
       "1234",
       0},
      {"Ctrl-A and Ctrl-E",
       {"23\x01"
        "1\x05"
        "4"},
       State::Editing,
       "1234",
       "1234",
       4},
      {"Ctrl-B and Ctrl-F",
       {"13\x02\x02\x06"
        "2"},
       State::Editing,
       "123",
       "123",
       2},
      {"Backspace (DEL)",
       {"12x\x7f"
        "3\r"},
       State::Done,
       "123",
       "123",
       3},
      {"Backspace (Ctrl-H)", {"12x\b3"}, State::Editing, "123", "123", 3},
      {"Backspace at the start does nothing",
       {"\x7f"
        "12\x01\x7f"},
       State::Editing,
       "12",
       "12",
       0},
      {"Delete erases under the cursor",
       {keys({"1x23\x1b[H", kRight, "\x1b[3~"})},
       State::Editing,
       "123",
       "123",
       1},
      {"Delete at the end does nothing", {"12\x1b[3~"}, State::Editing, "12", "12", 2},
      {"Ctrl-D on a line erases under the cursor",
       {keys({"1x23\x01", kRight, "\x04\r"})},
       State::Done,
       "123",
       "123",
       1},
      {"Ctrl-D at the end of a line does nothing", {"12\x04"}, State::Editing, "12", "12", 2},
      {"Ctrl-D on an empty line ends the input", {"\x04"}, State::InputEnded, "", "", 0},
      {"Ctrl-U erases to the start",
       {keys({"xx12", kLeft, kLeft, "\x15"})},
       State::Editing,
       "12",
       "12",
       0},
      {"Ctrl-K erases to the end",
       {keys({"12xx", kLeft, kLeft, "\x0b"})},
       State::Editing,
       "12",
       "12",
       2},
      {"Ctrl-W erases the word before and its blanks",
       {"1 2 34\x17\x17"},
       State::Editing,
       "1 ",
       "1 ",
       2},
      {"Ctrl-W in the middle of a word",
       {keys({"12 345", kLeft, "\x17"})},
       State::Editing,
       "12 5",
       "12 5",
       3},
      {"ENTER on an empty line gives the empty text", {"\r"}, State::Done, "", "", 0},
      {"LF ends the line too", {"7\n"}, State::Done, "7", "7", 1},
      {"function keys, Insert, Page Up and F5 are ignored",
       {"1\x1bOP\x1b[2~\x1b[5~\x1b[15~\x1b[1;5P"
        "2"},
       State::Editing,
       "12",
       "12",
       2},
      {"mouse reports are ignored",
       {"1\x1b[M !!\x1b[<0;10;5M\x1b[<0;10;5m2"},
       State::Editing,
       "12",
       "12",
       2},
      {"paste markers are ignored, the paste is typed",
       {"\x1b[200~12\x1b[201~"},
       State::Editing,
       "12",
       "12",
       2},
      {"Alt with a key is ignored",
       {"1\x1bx\x1b\x7f"
        "2"},
       State::Editing,
       "12",
       "12",
       2},
      {"Escape alone is ignored", {"1\x1b", "2"}, State::Editing, "12", "12", 2},
      {"a sequence cut short is ignored", {"1\x1b[1;", "2"}, State::Editing, "12", "12", 2},
      {"modified arrows move as plain ones",
       {keys({"13\x1b[1;5D2"})},
       State::Editing,
       "123",
       "123",
       2},
      {"other control keys are ignored",
       {"1\t2\a\x0c\x12"
        "3"},
       State::Editing,
       "123",
       "123",
       3},
      {"a UTF-8 character moves the cursor by one",
       {keys({"a\xc3\xa9", kLeft, "b"})},
       State::Editing,
       "ab\xc3\xa9",
       "ab\xc3\xa9",
       2},
      {"Backspace erases a whole UTF-8 character",
       {"1\xe2\x82\xac\x7f"
        "2"},
       State::Editing,
       "12",
       "12",
       2},
      {"broken UTF-8 is dropped",
       {"1\xc3"
        "2\xa9\xff"
        "3"},
       State::Editing,
       "123",
       "123",
       3},
      {"a UTF-8 character cut short is dropped", {"1\xe2\x82", "2"}, State::Editing, "12", "12", 2},
  };
  for (const KeyRow& row : rows) {
    // A new editor for each row, since one that has reached Done takes no more keys.
    LineEditor editor;
    const Typed typed = type(editor, row.chunks);
    EXPECT_EQ(typed.state, row.state) << row.what;
    EXPECT_EQ(typed.line, row.line) << row.what;
    EXPECT_EQ(typed.shown, row.shown) << row.what;
    EXPECT_EQ(typed.cursor_column, row.cursor_column) << row.what;
  }
}

TEST(LineEditor, UpAndDownWalkTheEarlierLinesNewestFirst) {
  // Oldest first, so Up begins at the back of the list.
  const std::vector<std::string> earlier = {"1", "2", "3"};
  // Moving to another line puts the cursor at its end: the 9 was left with the cursor at 0 and
  // comes back with it at 1. Edits stay with their line during the walk: Up shows 3, typing makes
  // it 35, Up shows 2, and Down brings 35 back.
  const KeyRow rows[] = {
      {"Up: the newest", {keys({kUp, "\r"})}, State::Done, "3", "3", 1},
      {"Up twice: the one before", {keys({kUp, kUp})}, State::Editing, "2", "2", 1},
      {"past the oldest it stays", {keys({kUp, kUp, kUp, kUp, kUp})}, State::Editing, "1", "1", 1},
      {"Down comes back to the line being typed",
       {keys({"9", kLeft, kUp, kUp, kDown, kDown})},
       State::Editing,
       "9",
       "9",
       1},
      {"Down past the line being typed stays",
       {keys({"9", kDown, kDown})},
       State::Editing,
       "9",
       "9",
       1},
      {"a recalled line is edited like any other",
       {keys({kUp, kUp, "5\r"})},
       State::Done,
       "25",
       "25",
       2},
      {"an edit is kept while walking",
       {keys({kUp, "5", kUp, kDown})},
       State::Editing,
       "35",
       "35",
       2},
      {"Ctrl-P and Ctrl-N", {"\x10\x10\x0e"}, State::Editing, "3", "3", 1},
  };
  for (const KeyRow& row : rows) {
    LineEditor editor(earlier);
    const Typed typed = type(editor, row.chunks);
    EXPECT_EQ(typed.state, row.state) << row.what;
    EXPECT_EQ(typed.line, row.line) << row.what;
    EXPECT_EQ(typed.cursor_column, row.cursor_column) << row.what;
  }
  LineEditor without_earlier;
  // With no earlier lines, Up and Down must leave the typed text alone.
  EXPECT_EQ(type(without_earlier, {keys({"4", kUp, kDown})}).line, "4");
}

TEST(LineEditor, WiderLineScrollsWithinItsRow) {
  // A prompt of 4 columns in a row of 10: five columns for the line, and the
  // cursor never in the last column.
  struct ScrollRow {
    const char* what;
    std::string bytes;
    std::string shown;
    int cursor_column;
  };
  // Worked through for nine characters: the window shows "56789" in columns 4 to 8 with the cursor
  // at 9. Two steps left stay inside it and give column 7. Six steps put the cursor before the 4,
  // one place left of the window, so the window moves by one to "45678" and the cursor stands at
  // column 4.
  const ScrollRow rows[] = {
      {"fits", "12345", "12345", 9},
      {"one too many scrolls by one", "123456", "23456", 9},
      {"typing on", "123456789", "56789", 9},
      {"Left within the view does not scroll", keys({"123456789", kLeft, kLeft}), "56789", 7},
      {"Left past the view scrolls by one",
       keys({"123456789", kLeft, kLeft, kLeft, kLeft, kLeft, kLeft}), "45678", 4},
      {"Home shows the start", "123456789\x01", "12345", 4},
      {"Home, then End", "123456789\x01\x05", "56789", 9},
      {"erasing at the end keeps the row full", "123456789\x7f\x7f", "34567", 9},
      {"UTF-8 characters count one column each", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
       "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 9},
  };
  for (const ScrollRow& row : rows) {
    LineEditor editor;
    // The view is taken after every key, as the terminal draws it.
    LineEditor::View view{};
    for (std::string_view rest = row.bytes; !rest.empty();) {
      // The rest is not empty and no more is coming, so a key is always found and the optional can
      // be read. Its length has to be at least 1, or the loop would not end.
      const std::size_t length = decode_key(rest, false)->length;
      editor.feed(rest.substr(0, length), false);
      rest.remove_prefix(length);
      // The window's place carries over from one view to the next. Taken only at the end, the view
      // after two steps left would have no earlier window to stay in.
      view = editor.view(4, 10);
    }
    EXPECT_EQ(view.text, row.shown) << row.what;
    EXPECT_EQ(view.cursor_column, row.cursor_column) << row.what;
  }
  // A row with no room left still shows the last character typed.
  LineEditor narrow;
  narrow.feed("123", false);
  // A row of 10 with the line at 4 has 10 - 4 - 1 = 5 columns for it; here 9 - 8 - 1 leaves 0, and
  // one character is shown all the same.
  const LineEditor::View view = narrow.view(8, 9);
  EXPECT_EQ(view.text, "3");
  EXPECT_EQ(view.cursor_column, 9);
}

TEST(LineEditor, TakesNoMoreThanItsLine) {
  // A paste of several lines: the first line end stops the editor, the rest
  // is left for the next prompt; a CR LF pair leaves its LF.
  LineEditor editor;
  // Three bytes are "12" and the CR. The LF and the second line stay with the caller, who has to
  // keep them for the next prompt.
  EXPECT_EQ(editor.feed("12\r\n15\r", false), 3u);
  EXPECT_EQ(editor.line(), "12");
  // Once the line is done the editor takes nothing, so a caller that loops until all bytes are
  // taken would not finish.
  EXPECT_EQ(editor.feed("more", false), 0u);

  // A sequence cut short at the end waits for its rest while more is coming.
  LineEditor waiting;
  // Only "35" is taken. The editor does not store the two bytes of the unfinished sequence, so the
  // caller passes them again in front of what follows, as the next call does.
  EXPECT_EQ(waiting.feed("35\x1b[", true), 2u);
  // All five bytes go: three for Left, the point put between 3 and 5, and the CR.
  EXPECT_EQ(waiting.feed("\x1b[D.\r", true), 5u);
  EXPECT_EQ(waiting.line(), "3.5");
  LineEditor utf8;
  EXPECT_EQ(utf8.feed("1\xc3", true), 1u);
}

TEST(LineEditor, KeepsAtMostItsLongestLine) {
  LineEditor editor({}, 4);
  // The limit is 4, so 5 and 6 are dropped. The x typed in the middle is dropped too; it does not
  // push the 4 out at the end.
  type(editor, {"123456", keys({kLeft, kLeft, "x\r"})});
  EXPECT_EQ(editor.line(), "1234");
  // A character that does not fit whole is not split.
  LineEditor utf8({}, 4);
  // The limit counts bytes: "123" and a two-byte character would make 5, so the character is
  // dropped whole, and the 4 after it still fits.
  type(utf8, {"123\xc3\xa9"
              "4\r"});
  EXPECT_EQ(utf8.line(), "1234");
  // The program's own limit: one byte past it is dropped.
  LineEditor full;
  // Round brackets matter: they ask for kMaxLineBytes copies of '7', where braces would make a
  // string of two characters.
  const std::string longest(kMaxLineBytes, '7');
  full.feed(longest + "8\r", false);
  EXPECT_EQ(full.line(), longest);
}

TEST(LineEditor, DrawsTheRowFromTheStartColumn) {
  // Back to the left edge, 31 columns right past the prompt, then the text. The erase to the end
  // of the row removes what a longer line left behind, and the cursor is placed last because
  // writing has moved it.
  EXPECT_EQ(draw_view({"12", 33}, 31), "\r\x1b[31C12\x1b[K\r\x1b[33C");
  // For column 0 no move is sent at all, since terminals take a move right by 0 as a move by 1.
  EXPECT_EQ(draw_view({"", 0}, 0), "\r\x1b[K\r");
  EXPECT_EQ(text_columns("Projectile Diameter (Inches): "), 30);
  // Five bytes but three columns: the continuation bytes of UTF-8 are not counted.
  EXPECT_EQ(text_columns("\xc3\xa9t\xc3\xa9"), 3);
}

TEST(LineHistory, KeepsNonEmptyLinesPerQuestionWithoutRepeatsOfTheNewest) {
  LineHistory history;
  history.add("D: ", "3");
  history.add("D: ", "");
  // Skipped, because the newest line of this question is already "3".
  history.add("D: ", "3");
  history.add("D: ", "-2");
  // Kept, because the newest is now "-2"; older equal lines do not matter, so "3" stands in the
  // list twice.
  history.add("D: ", "3");
  history.add("W: ", "15");
  EXPECT_EQ(history.lines("D: "), (std::vector<std::string>{"3", "-2", "3"}));
  EXPECT_EQ(history.lines("W: "), (std::vector<std::string>{"15"}));
  EXPECT_TRUE(history.lines("T: ").empty());
  // Five more than are kept, so the oldest five, "0" to "4", fall out and "5" comes to the front.
  for (std::size_t i = 0; i < LineHistory::kKeptPerQuestion + 5; ++i)
    history.add("V: ", std::to_string(i));
  const std::vector<std::string>& kept = history.lines("V: ");
  // Stops the test on a wrong size, because front and back of an empty list would be undefined.
  ASSERT_EQ(kept.size(), LineHistory::kKeptPerQuestion);
  EXPECT_EQ(kept.front(), "5");
  EXPECT_EQ(kept.back(), std::to_string(LineHistory::kKeptPerQuestion + 4));
}

}  // namespace
}  // namespace nbl
