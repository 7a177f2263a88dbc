// The dialog's steps on written-down answers, in the order and with the
// branches of run_dialog: the cap questions only without a hood, the cap
// effects only with a cap, the baseline and velocity always last.
#include "dialog/entries.h"

#include "dialog/input_rules.h"
#include "model/run_parameters.h"

namespace nbl {

namespace {

class Walk {
 public:
  explicit Walk(RunParameters& p) : p_(p) {}

  // One numeric question by its row: a typed value passes its rule or stops the
  // walk; ENTER keeps the value held when the question allows it.
  bool number(const RunEntries& e, Question q) {
    mark(q);
    const NumericQuestion& row = numeric_question(q);
    float& value = p_.*row.field;
    if (const std::optional<float> typed = e.typed(q)) {
      const std::optional<float> kept = accept_entry(row, *typed, p_);
      if (!kept) return refuse(q);
      value = *kept;
    } else if (!may_keep(row, p_)) {
      return refuse(q);
    }
    if (row.held_as) value = row.held_as(value);
    return true;
  }

  // One Y/N question; ANSWER holds the last answer, as at the keyboard.
  bool answer(const RunEntries& e, Question q) {
    mark(q);
    const bool yes = e.yes(q);
    p_.ANSWER = yes ? 1.0f : 0.0f;
    return yes;
  }

  EntriesOutcome outcome() const { return outcome_; }

 private:
  void mark(Question q) { outcome_.asked |= 1u << static_cast<int>(q); }
  bool refuse(Question q) {
    outcome_.refused = q;
    return false;
  }

  RunParameters& p_;
  EntriesOutcome outcome_;
};

bool projectile_and_plate(Walk& w, const RunEntries& e, RunParameters& p) {
  if (!w.number(e, Question::D) || !w.number(e, Question::WT)) return false;
  derive_weight_ratio_and_scale(p);
  if (!w.number(e, Question::T)) return false;
  derive_thickness_calibres(p);
  if (!w.number(e, Question::QUAL) || !w.number(e, Question::PE) || !w.number(e, Question::OB))
    return false;
  derive_angles_and_raw_thickness(p);
  return true;
}

// False when an entry was refused; `hood` tells whether a hood was chosen.
bool windscreen_and_hood(Walk& w, const RunEntries& e, RunParameters& p, bool& hood) {
  if (!w.number(e, Question::WSPCT)) return false;
  if (apply_windscreen_choice(p) && !w.number(e, Question::WSMULT)) return false;
  if (!w.number(e, Question::HOODPCT)) return false;
  hood = apply_hood_choice(p);
  return true;
}

// False when an entry was refused; `cap` tells whether a cap was chosen.
bool cap_selection(Walk& w, const RunEntries& e, RunParameters& p, bool& cap) {
  if (!w.number(e, Question::CAPPCT)) return false;
  cap = apply_cap_choice(p);
  if (!cap) return true;
  if (!w.number(e, Question::CAPNUM)) return false;
  p.CAPBASEPCT = cap_base_percent(p);
  const bool soft = w.answer(e, Question::SOFTCAP);
  set_cap_hardness(p, soft, !soft && w.answer(e, Question::NOTCHED));
  if (!w.number(e, Question::TDECAP)) return false;
  p.DECAPPED = decapped(p);
  return true;
}

bool cap_shatter_and_intact(Walk& w, const RunEntries& e, RunParameters& p) {
  if (!w.number(e, Question::SHATMULT)) return false;
  const float TMK35SHAT = mk35_shatter_thickness(p.OB);
  if (!w.number(e, Question::TSHAT)) return false;
  settle_shatter_thickness(p, TMK35SHAT);
  const bool intact = w.answer(e, Question::INTACT);
  set_intact_effect(p, intact);
  return !intact || w.number(e, Question::INTMULT);
}

bool cap_edge(Walk& w, const RunEntries& e, RunParameters& p) {
  if (p.SOFTCAP == 1 || !w.answer(e, Question::EDGE)) {
    restore_edge_defaults(p);
    return true;
  }
  p.EDGEOK = 1;
  if (!w.number(e, Question::EDGEDROP) || !w.number(e, Question::EDGETMULT)) return false;
  decide_edge_hit(p);
  return true;
}

bool baseline_and_velocity(Walk& w, const RunEntries& e, RunParameters& p) {
  if (!w.number(e, Question::USERNBL) || !w.number(e, Question::VS)) return false;
  derive_penetrator_weight(p);
  return true;
}

bool walk_dialog(Walk& w, const RunEntries& e, RunParameters& p) {
  if (!projectile_and_plate(w, e, p)) return false;
  bool hood = false;
  if (!windscreen_and_hood(w, e, p, hood)) return false;
  bool cap = false;
  if (!hood && !cap_selection(w, e, p, cap)) return false;
  if (cap && (!cap_shatter_and_intact(w, e, p) || !cap_edge(w, e, p))) return false;
  return baseline_and_velocity(w, e, p);
}

}  // namespace

EntriesOutcome apply_entries(const RunEntries& entries, RunParameters& params) {
  Walk walk(params);
  walk_dialog(walk, entries, params);
  return walk.outcome();
}

}  // namespace nbl
