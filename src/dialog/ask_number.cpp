// The numeric entry of one question of the table.
#include "dialog/ask_number.h"

#include "model/run_parameters.h"

namespace nbl {

Answered ask_number(Console& console, RunParameters& params, Question q, const EntryWords& words) {
  const NumericQuestion& row = numeric_question(q);
  bool clamped = false;
  NumericEntry entry{
      words.prompt,   words.label,
      words.singular, words.plural,
      row.startup(),  [&](float typed) { return accept_entry(row, typed, params, &clamped); }};
  if (row.keep_allowed) entry.keep_allowed = [&](float) { return may_keep(row, params); };
  entry.blank_line_after_entry = words.blank_line_after_entry;
  float& value = params.*row.field;
  const EntryPath path = enter_number(console, value, entry);
  if (row.held_as) value = row.held_as(value);
  return {path, path == EntryPath::Typed && clamped};
}

}  // namespace nbl
