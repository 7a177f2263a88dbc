// The answers of one run written down beforehand, and the dialog's steps run on
// them without asking: the same rules, clamps and derived values in the same
// order, for tools that derive many runs at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "dialog/questions.h"

namespace nbl {

struct RunParameters;

// A numeric answer is the typed value as stored in single precision; none is
// ENTER alone, which keeps the value held. A Y/N answer is Y or N; N unless
// said otherwise.
class RunEntries {
 public:
  void type(Question q, float value) { typed_[index(q)] = value; }
  void answer(Question q, bool yes) { yes_[index(q)] = yes; }
  std::optional<float> typed(Question q) const { return typed_[index(q)]; }
  bool yes(Question q) const { return yes_[index(q)]; }

 private:
  static std::size_t index(Question q) { return static_cast<std::size_t>(q); }
  std::array<std::optional<float>, kQuestionCount> typed_{};
  std::array<bool, kQuestionCount> yes_{};
};

struct EntriesOutcome {
  // The first question the dialog would not get past with these entries: a
  // typed value it refuses, or ENTER where the value held cannot be kept (a
  // cap number not chosen yet). The run parameters are then incomplete.
  std::optional<Question> refused;
  // One bit per question the dialog asked: the others were skipped, so their
  // entries had no effect.
  std::uint32_t asked = 0;
  bool was_asked(Question q) const { return (asked >> static_cast<int>(q)) & 1u; }
};

// Runs the dialog's steps on the parameters held (the start-up values for a
// first run) with these entries, up to the penetrator weight; the model can
// run on the result when nothing was refused.
EntriesOutcome apply_entries(const RunEntries& entries, RunParameters& params);

}  // namespace nbl
