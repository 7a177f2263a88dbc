// The three conventions every question follows: the numeric entry (ENTER keeps
// the last legal value), the Y/N key and the any-key wait.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace nbl {

class Console;
struct RunParameters;

// What a numeric input needs besides its run parameter.
struct NumericEntry {
  using Rule = std::function<std::optional<float>(float typed)>;
  NumericEntry(std::string_view prompt_, std::string_view label_, std::string_view singular_,
               std::string_view plural_, float reset_, Rule accept_)
      : prompt(prompt_),
        label(label_),
        singular(singular_),
        plural(plural_),
        reset(reset_),
        accept(std::move(accept_)) {}

  std::string_view prompt;
  // Echo on ENTER alone: label, value, unit word. An empty label means the
  // caller prints its own lines after a kept value.
  std::string_view label;
  // Unit words: singular for a value of 1 or less, plural above 1. Without a
  // plural the singular is the one fixed word; without either the value ends
  // the echo line.
  std::string_view singular;
  std::string_view plural;
  // The start-up value a refused entry puts back.
  float reset = 0;
  // Refusal test and rounding of a typed value (already stored as a float):
  // the value to keep, or nothing when the entry is refused.
  Rule accept;
  // Whether ENTER may keep the value held; when not, the value is reset and
  // the prompt shown again with no echo.
  std::function<bool(float held)> keep_allowed;
  // An empty line right after every entry, before anything else.
  bool blank_line_after_entry = false;
};

enum class EntryPath { Kept, Typed };

// What a rule keeps, provided it is finite: an entry that would hold an
// infinite value is refused like any other.
std::optional<float> finite_entry(std::optional<float> kept);

// Runs the numeric entry on one run parameter. The lines before the prompt
// are the caller's; a refusal shows the prompt alone again, with no message.
// A typed value is stored only when it is finite; otherwise it is refused.
EntryPath enter_number(Console& console, float& value, const NumericEntry& entry);

// Waits for Y, y, N or n, echoes "Yes" or "No" and sets ANSWER; every other
// key, ENTER included, is dropped. Returns true for yes.
bool ask_yes_no(Console& console, RunParameters& params);

// Waits for any key and drops it.
void wait_any_key(Console& console);

}  // namespace nbl
