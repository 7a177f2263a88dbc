// The answers of one run written down beforehand, and the dialog's steps run on
// them without asking: the same rules, clamps and derived values in the same
// order, for tools that derive many runs at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "dialog/questions.h"
#include "model/run_parameters.h"

namespace nbl {

// A numeric answer is the typed value as stored in single precision; none is
// ENTER alone, which keeps the value held. A Y/N answer is Y or N; N unless
// said otherwise.
class RunEntries {
 public:
  void type(Question q, float value) {
    values_[index(q)] = value;
    typed_[index(q)] = true;
  }
  void type(Question q, std::optional<float> value) {
    values_[index(q)] = value.value_or(0);
    typed_[index(q)] = value.has_value();
  }
  void answer(Question q, bool yes) { yes_[index(q)] = yes; }
  std::optional<float> typed(Question q) const {
    return is_typed(q) ? std::optional<float>(value(q)) : std::nullopt;
  }
  // The same apart: whether a value was typed, and the value.
  bool is_typed(Question q) const { return typed_[index(q)]; }
  float value(Question q) const { return values_[index(q)]; }
  bool yes(Question q) const { return yes_[index(q)]; }

 private:
  static std::size_t index(Question q) { return static_cast<std::size_t>(q); }
  std::array<float, kQuestionCount> values_{};
  std::array<bool, kQuestionCount> typed_{};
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
static_assert(kQuestionCount <= std::numeric_limits<decltype(EntriesOutcome::asked)>::digits,
              "one bit of EntriesOutcome::asked for each question");

// Runs the dialog's steps on the parameters held (the start-up values for a
// first run) with these entries, up to the penetrator weight; the model can
// run on the result when nothing was refused. The entries are the tools':
// beside the dialog's rules, a typed value that is not finite (a number
// beyond single precision) is refused at its question.
EntriesOutcome apply_entries(const RunEntries& entries, RunParameters& params);

// The same walk taken in parts: stopped before one question, it holds the
// record, the outcome so far and the branches taken (windscreen, hood, cap,
// their effects), and goes on from there. No step reads the entry of a later
// question, so runs whose entries differ only from that question on share
// the walk up to it: a table of runs walks its fixed inputs once.
class EntriesWalk {
 public:
  // Before the first question, on the parameters held.
  explicit EntriesWalk(const RunParameters& held) : params_(held) {}

  // Walks on up to question `next`, not asking it; nothing when the walk is
  // past it already or has stopped at a refused entry.
  void walk_to(const RunEntries& entries, Question next);
  // The rest of the walk, into `params`: what apply_entries gives on the
  // parameters held with these entries.
  EntriesOutcome finish(const RunEntries& entries, RunParameters& params) const;

  // The branches the dialog has taken so far.
  struct Branches {
    bool windscreen = false;
    bool hood = false;
    bool cap = false;
    bool soft = false;
    bool intact = false;
    bool edge = false;
  };

 private:
  RunParameters params_;
  EntriesOutcome outcome_;
  Branches branches_;
  int next_ = 0;  // the question the walk asks next
  // Stopped before the striking velocity: the record with the penetrator
  // weight that the dialog derives after it, which reads no velocity and is
  // the same for every velocity typed.
  bool penetrator_derived_ = false;
  RunParameters with_penetrator_;
};

}  // namespace nbl
