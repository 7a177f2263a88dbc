// Answer lines from written-down entries.
#include "support/dialog_answers.h"

#include <cstdio>

namespace nbl::testing {

// Lines come out in the numeric order of Question, which has to be the order in which the dialog
// asks.
std::string dialog_answer_lines(const RunEntries& entries, const EntriesOutcome& outcome) {
  std::string text;
  for (int i = 0; i < kQuestionCount; ++i) {
    const auto q = static_cast<Question>(i);
    // A line for a question that is not asked would be read as the answer to the next one.
    if (!outcome.was_asked(q)) continue;
    if (is_yes_no(q)) {
      text += entries.yes(q) ? "Y\n" : "N\n";
    } else if (const std::optional<float> typed = entries.typed(q)) {
      char buffer[32];
      // Nine significant digits identify any float: 0.3f becomes 0.300000012.
      std::snprintf(buffer, sizeof buffer, "%.9g\n", static_cast<double>(*typed));
      text += buffer;
    } else {
      text += "\n";
    }
  }
  return text;
}

std::string one_run_session(const RunEntries& entries, const EntriesOutcome& outcome) {
  return "N\n" + dialog_answer_lines(entries, outcome) + "\nN\n";
}

}  // namespace nbl::testing
