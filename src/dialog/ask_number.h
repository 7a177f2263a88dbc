// A numeric question at the console, by its row of the question table: the start-up value that
// a refusal puts back, the rule, whether ENTER may keep the value held, and the value held
// afterwards. The words on the screen are the step's own.
#pragma once

#include <string_view>

#include "console/entry.h"
#include "dialog/questions.h"

namespace nbl {

class Console;
struct RunParameters;

// The prompt, and the echo of a kept value (label, unit words; see NumericEntry).
struct EntryWords {
  std::string_view prompt;
  std::string_view label = {};
  std::string_view singular = {};
  std::string_view plural = {};
  bool blank_line_after_entry = false;
};

struct Answered {
  EntryPath path;
  bool clamped;  // a typed value above the rule's ceiling was held as the ceiling
};

Answered ask_number(Console& console, RunParameters& params, Question q, const EntryWords& words);

}  // namespace nbl
