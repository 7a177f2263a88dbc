// The dialog's questions, and for each numeric one its row: the run parameter it fills, its
// start-up value, its rule and the words of what it accepts. The interactive dialog, the batch
// walk of written-down entries and the sweep tool's options and messages all read these rows,
// so a rule and its words change in one place.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "dialog/range_rule.h"
#include "model/run_parameters.h"

namespace nbl {

// Every question of the dialog, numeric and Y/N, in the order asked.
enum class Question : std::uint8_t {
  D,
  WT,
  T,
  QUAL,
  PE,
  OB,
  WSPCT,
  WSMULT,
  HOODPCT,
  CAPPCT,
  CAPNUM,
  SOFTCAP,  // "Is AP Cap Soft/Tough = Under 350 Brinell Everywhere?"
  NOTCHED,  // "AP Cap Edge Deeply Notched Or Face Hardness >= 600 Brinell?"
  TDECAP,
  SHATMULT,
  TSHAT,
  INTACT,  // "Allow Intact Cap Effect?"
  INTMULT,
  EDGE,  // "Allow Cap Edge Effect?"
  EDGEDROP,
  EDGETMULT,
  USERNBL,
  VS,
};
constexpr int kQuestionCount = static_cast<int>(Question::VS) + 1;

constexpr bool is_yes_no(Question q) {
  return q == Question::SOFTCAP || q == Question::NOTCHED || q == Question::INTACT ||
         q == Question::EDGE;
}

struct NumericQuestion {
  Question question;
  float RunParameters::*field;
  const char* unit;  // of the value, in the words and the tools' help; "" for none
  // The rule where it is a plain range.
  std::optional<Range> range = std::nullopt;
  // The rule where it is not: the value to keep of a typed value, given what the run holds, or
  // nothing when it is refused; and the words of what it accepts.
  std::optional<float> (*accept)(float typed, const RunParameters& held) = nullptr;
  std::string (*words)(const RunParameters& held) = nullptr;
  // Whether ENTER may keep the value held; null: always.
  bool (*keep_allowed)(float held, const RunParameters& p) = nullptr;
  // The value held after the entry, typed or kept; null: as it is.
  float (*held_as)(float value) = nullptr;

  // A refused entry puts the start-up value back.
  float startup() const { return kStartupParameters.*field; }
};

// The row of a numeric question, nullptr for a Y/N question.
const NumericQuestion* find_numeric_question(Question q);
// The row of a question known to be numeric.
const NumericQuestion& numeric_question(Question q);

// The rule on a typed value: the value to keep into `kept`, or false when it is refused, also
// when the value would not be finite. When given, `clamped` tells whether a ceiling replaced the
// value. Inline, like may_keep: both walks of the dialog run them at every question; the value
// comes back apart from the verdict, which keeps a packed optional out of the walk.
inline bool accept_entry(const NumericQuestion& q, float typed, const RunParameters& held,
                         float& kept, bool* clamped = nullptr) {
  if (clamped) *clamped = false;
  if (q.range) {
    if (!accept_in_range(*q.range, typed, kept, clamped)) return false;
  } else if (const std::optional<float> accepted = q.accept(typed, held)) {
    kept = *accepted;
  } else {
    return false;
  }
  // An entry that would hold an infinite value is refused like any other.
  return std::isfinite(kept);
}

// The same rule: what to keep, or nothing when it is refused.
inline std::optional<float> accept_entry(const NumericQuestion& q, float typed,
                                         const RunParameters& held, bool* clamped = nullptr) {
  float kept = 0;
  if (!accept_entry(q, typed, held, kept, clamped)) return std::nullopt;
  return kept;
}

// Whether ENTER may keep the value the run holds.
inline bool may_keep(const NumericQuestion& q, const RunParameters& held) {
  return q.keep_allowed == nullptr || q.keep_allowed(held.*q.field, held);
}
// What the rule accepts, in the words of the tools' messages; the thickness range is that of
// the diameter held.
std::string accepted_words(const NumericQuestion& q, const RunParameters& held);

}  // namespace nbl
