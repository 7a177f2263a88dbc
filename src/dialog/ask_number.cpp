// The numeric entry of one question of the table.
#include "dialog/ask_number.h"

#include "model/run_parameters.h"

namespace nbl {

Answered ask_number(Console& console, RunParameters& params, Question q, const EntryWords& words) {
  // The rules reach the row and the record through one reference, small enough
  // for std::function to hold without a heap allocation at every question.
  struct Held {
    const NumericQuestion& row;
    RunParameters& params;
    bool clamped = false;
  } held{numeric_question(q), params};
  const NumericQuestion& row = held.row;
  NumericEntry entry{
      words.prompt, words.label, words.singular, words.plural, row.startup(), [&held](float typed) {
        return accept_entry(held.row, typed, held.params, &held.clamped);
      }};
  if (row.keep_allowed) {
    entry.keep_allowed = [&held](float) { return may_keep(held.row, held.params); };
  }
  entry.blank_line_after_entry = words.blank_line_after_entry;
  float& value = params.*row.field;
  const EntryPath path = enter_number(console, value, entry);
  if (row.held_as) value = row.held_as(value);
  return {path, path == EntryPath::Typed && held.clamped};
}

}  // namespace nbl
