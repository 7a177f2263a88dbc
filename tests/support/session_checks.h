// One whole session of the calculator on an answer stream, with every answer
// the console echoed marked, and the checks that any session must pass however
// wild its answers: it ends by itself with a defined status, prints no INF or
// NAN, keeps its own lines within 80 columns, and prints one complete results
// page for every finished run. Used by the random sessions and the fuzzer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nbl::testing {

struct SessionRun {
  std::string output;  // everything printed, echoes included
  std::string errors;
  int status = -1;
  // The output with every echoed answer taken out: only what the program
  // itself wrote (prompts, notes, messages, pages).
  std::string own_text;
  // Alongside own_text, '#' under every character of a printed number.
  std::string number_mask;
  // The program printed far too much without reading any input: a loop that
  // would never end by itself. The session was stopped there.
  bool runaway = false;
  // An echo differed from the line read (the echo marking went wrong).
  bool echo_mismatch = false;
};

// Runs the whole calculator in-process on the batch side (each line read
// takes the next input line; each key takes one whole line).
SessionRun run_session(const std::string& answers);

// How wide the lines must be. Constant texts (banner, pages, notes, prompts,
// messages) always fit 80 columns; a results line with numbers is wider only
// when the numbers are far beyond any real projectile or plate.
enum class Widths { kConstantLines, kAllLines };

// The faults of one session, each a short description naming the offending
// line; empty when the session is sound.
std::vector<std::string> session_faults(const SessionRun& run,
                                        Widths widths = Widths::kConstantLines);

struct OwnLine {
  std::string text;
  bool has_number = false;
};

// The own-text lines of a run, split at line ends and screen clears.
std::vector<OwnLine> own_lines(const SessionRun& run);

// Number of results pages printed.
std::size_t page_count(const SessionRun& run);

// A number printed as infinite or not-a-number, in any spelling: a word of
// letters that reads inf, infinity or nan, whatever its case; with `names`,
// a word that is also a word of that text (names from a file, which may read
// "inf") does not count.
bool names_non_finite(std::string_view text, std::string_view names = {});

}  // namespace nbl::testing
