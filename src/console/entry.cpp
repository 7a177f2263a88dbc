// Numeric entry, Y/N key and any-key wait.
#include "console/entry.h"

#include <cmath>

#include "console/console.h"
#include "console/text_to_number.h"
#include "model/run_parameters.h"

namespace nbl {

std::optional<float> finite_entry(std::optional<float> kept) {
  if (kept && std::isfinite(*kept)) return kept;
  return std::nullopt;
}

// `value` is both the value ENTER keeps and the result, so it changes even on passes that end in a
// refusal.
EntryPath enter_number(Console& console, float& value, const NumericEntry& entry) {
  for (;;) {
    const std::string line = console.read_line(entry.prompt);
    if (entry.blank_line_after_entry) console.print_line("");
    if (line.empty()) {
      // The reset value faces the same test at the next ENTER, so a reset that fails it would keep
      // the prompt coming back.
      if (entry.keep_allowed && !entry.keep_allowed(value)) {
        value = entry.reset;
        continue;
      }
      if (!entry.label.empty())
        console.print_value_line(entry.label, value, entry.singular, entry.plural);
      return EntryPath::Kept;
    }
    // Stored as single precision first; every test then works on that value.
    const float typed = static_cast<float>(text_to_number(line));
    // The rule runs first, so the finite test sees its rounded result, not the number typed.
    const std::optional<float> kept = finite_entry(entry.accept(typed));
    if (kept) {
      value = *kept;
      return EntryPath::Typed;
    }
    // The value held before is lost here: ENTER at the next prompt keeps the reset value.
    value = entry.reset;
  }
}

bool ask_yes_no(Console& console, RunParameters& params) {
  for (;;) {
    // The key itself is not echoed, so the printed word is the only trace of the answer.
    const std::string key = console.poll_key();
    if (key == "Y" || key == "y") {
      console.print_line("Yes");
      params.ANSWER = 1;
      return true;
    }
    if (key == "N" || key == "n") {
      console.print_line("No");
      params.ANSWER = 0;
      return false;
    }
  }
}

void wait_any_key(Console& console) { console.poll_key(); }

}  // namespace nbl
