// The console's escape sequences by what the screen takes, and the row it
// hands to the input side (what a terminal prints again after a stop).
#include "console/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nbl {
namespace {

// The tests place a Console between two fakes and look at what reaches them. RecordingOutput
// gathers the bytes, the last colour sequence and the requested size, while RowInput gives fixed
// answers and keeps the row passed to each read. Both are built before the Console, which takes
// them at construction, and their public fields are read once the calls are done.
class RecordingOutput : public OutputSide {
 public:
  RecordingOutput(bool escapes, bool colour) : escapes_(escapes), colour_(colour) {}
  void write(std::string_view text) override { bytes.append(text); }
  void flush() override {}
  bool sends_escapes() const override { return escapes_; }
  bool sends_colour() const override { return colour_; }
  // Assigned, not appended: only the latest sequence is kept, and the text stays empty when no
  // colour is reported.
  void colour_written(std::string_view sequence) override { colour.assign(sequence); }
  void size_requested(ScreenSize wanted) override { requested = wanted; }

  std::string bytes;
  std::string colour;
  ScreenSize requested;

 private:
  bool escapes_, colour_;
};

// Answers from a list; keeps the row each read was given.
class RowInput : public InputSide {
 public:
  explicit RowInput(bool echoes) : echoes_(echoes) {}
  std::string read_line(std::string_view row) override {
    // The row arrives as a view, so a string is made of it here; the console's own row may change
    // after the read.
    rows.emplace_back(row);
    return "7";
  }
  std::string read_key(std::string_view row) override {
    rows.emplace_back(row);
    return "y";
  }
  bool echoes_lines() const override { return echoes_; }

  std::vector<std::string> rows;

 private:
  bool echoes_;
};

TEST(Console, StartUpSequencesFollowWhatTheScreenTakes) {
  const struct {
    const char* what;
    bool escapes, colour;
    const char* bytes;
    const char* colour_kept;
    int columns_requested;
  } cases[] = {
      {"a terminal", true, true, "\x1b[95m\x1b[8;43;80t\x1b[H\x1b[2J", "\x1b[95m", 80},
      {"NO_COLOR", true, false, "\x1b[8;43;80t\x1b[H\x1b[2J", "", 80},
      {"TERM=dumb or a transcript", false, false, "\f", "", 0},
  };
  for (const auto& c : cases) {
    RowInput input(true);
    RecordingOutput output(c.escapes, c.colour);
    Console console(input, output);
    console.set_text_colour(TextColour::LightMagenta);
    console.set_text_mode(80, 43);
    console.clear_screen();
    // All three calls are compared as one string, so their order counts too. The size sequence has
    // rows before columns, 8;43;80, although set_text_mode is given 80 first.
    EXPECT_EQ(output.bytes, c.bytes) << c.what;
    EXPECT_EQ(output.colour, c.colour_kept) << c.what;
    EXPECT_EQ(output.requested.columns, c.columns_requested) << c.what;
  }
}

TEST(Console, ReadsAreGivenTheRowInProgress) {
  for (bool echoes : {true, false}) {
    RowInput input(echoes);
    RecordingOutput output(true, true);
    Console console(input, output);
    console.set_text_colour(TextColour::LightMagenta);
    console.print_line("BEGIN INPUTS:");
    console.read_line("Projectile Diameter (Inches): ");
    console.read_line("Weight: ");  // the line read ended the row
    // print_value puts the blanks between its parts and leaves the row open, so the question
    // printed next joins it in the row given to poll_key.
    console.print_value("Used is", 3, "inches");
    console.print_text(" -- Allow? (Y or N) ");
    console.poll_key();
    console.print_line("Yes");
    // Only the text after the last line end belongs to the row: the read is given "on the next
    // line? " without "partly".
    console.print_text("partly\non the next line? ");
    console.poll_key();
    console.print_text("cleared");
    // Clearing the screen empties the row as well; otherwise the last read would be given
    // "cleared" in front of its prompt.
    console.clear_screen();
    console.print_text("==>> TYPE ANY CHARACTER");
    console.poll_key();
    // The same rows are expected whether or not the input echoes, so read_line has to end the row
    // in both cases.
    EXPECT_EQ(input.rows,
              (std::vector<std::string>{"Projectile Diameter (Inches): ", "Weight: ",
                                        "Used is 3 inches -- Allow? (Y or N) ",
                                        "on the next line? ", "==>> TYPE ANY CHARACTER"}))
        << (echoes ? "terminal" : "batch");
  }
}

}  // namespace
}  // namespace nbl
