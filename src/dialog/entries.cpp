// The dialog's steps on written-down answers, in the order and with the
// branches of run_dialog: the cap questions only without a hood, the cap
// effects only with a cap, the baseline and velocity always last. One step per
// question, in the order asked, so that a walk can stop before any question
// and go on from there.
#include "dialog/entries.h"

#include <cmath>

#include "dialog/input_rules.h"

namespace nbl {

namespace {

using Branches = EntriesWalk::Branches;

class Walk {
 public:
  Walk(const RunEntries& e, RunParameters& p, EntriesOutcome& outcome, Branches& b)
      : e_(e), p_(p), outcome_(outcome), b_(b) {}

  // Questions first to before `end`; false when an entry was refused.
  bool steps(int first, int end) {
    for (int q = first; q < end; ++q) {
      if (!step(static_cast<Question>(q))) return false;
    }
    return true;
  }

  // The striking velocity without what the dialog derives after it.
  bool velocity_alone() { return number(Question::VS); }

 private:
  // Question q where the branches taken ask it, and what the dialog derives
  // right after it.
  bool step(Question q) {
    using Q = Question;
    switch (q) {
      case Q::D:
      case Q::QUAL:
      case Q::PE:
      case Q::USERNBL:
        return number(q);
      case Q::WT:
        return number(q) && then(derive_weight_ratio_and_scale);
      case Q::T:
        return number(q) && then(derive_thickness_calibres);
      case Q::OB:
        return number(q) && then(derive_angles_and_raw_thickness);
      case Q::WSPCT:
        if (!number(q)) return false;
        b_.windscreen = apply_windscreen_choice(p_);
        return true;
      case Q::WSMULT:
        return !b_.windscreen || number(q);
      case Q::HOODPCT:
        if (!number(q)) return false;
        b_.hood = apply_hood_choice(p_);
        return true;
      case Q::CAPPCT:
        if (b_.hood) return true;
        if (!number(q)) return false;
        b_.cap = apply_cap_choice(p_);
        return true;
      case Q::CAPNUM:
        if (!b_.cap) return true;
        if (!number(q)) return false;
        p_.CAPBASEPCT = cap_base_percent(p_);
        return true;
      case Q::SOFTCAP:
        if (b_.cap) b_.soft = answer(q);
        return true;
      case Q::NOTCHED:
        if (b_.cap) set_cap_hardness(p_, b_.soft, !b_.soft && answer(q));
        return true;
      case Q::TDECAP:
        if (!b_.cap) return true;
        if (!number(q)) return false;
        p_.DECAPPED = decapped(p_);
        return true;
      case Q::SHATMULT:
        return !b_.cap || number(q);
      case Q::TSHAT:
        return !b_.cap || shatter_thickness();
      case Q::INTACT:
        if (b_.cap) {
          b_.intact = answer(q);
          set_intact_effect(p_, b_.intact);
        }
        return true;
      case Q::INTMULT:
        return !b_.cap || !b_.intact || number(q);
      case Q::EDGE:
        if (b_.cap) edge_choice();
        return true;
      case Q::EDGEDROP:
        return !b_.edge || number(q);
      case Q::EDGETMULT:
        return !b_.edge || (number(q) && then(decide_edge_hit));
      case Q::VS:
        return number(q) && then(derive_penetrator_weight);
    }
    return true;
  }

  bool then(void (*derive)(RunParameters&)) {
    derive(p_);
    return true;
  }

  // One numeric question by its row: a typed value passes its rule or stops the
  // walk; ENTER keeps the value held when the question allows it. Written-down
  // entries come from the tools, which take no number beyond single
  // precision: one that is infinite is refused, where the prompt would count
  // an overflowing elongation as 25.
  bool number(Question q) {
    mark(q);
    const NumericQuestion& row = numeric_question(q);
    float& value = p_.*row.field;
    if (e_.is_typed(q)) {
      float kept = 0;
      if (!std::isfinite(e_.value(q)) || !accept_entry(row, e_.value(q), p_, kept))
        return refuse(q);
      value = kept;
    } else if (!may_keep(row, p_)) {
      return refuse(q);
    }
    if (row.held_as) value = row.held_as(value);
    return true;
  }

  // One Y/N question; ANSWER holds the last answer, as at the keyboard.
  bool answer(Question q) {
    mark(q);
    const bool yes = e_.yes(q);
    p_.ANSWER = yes ? 1.0f : 0.0f;
    return yes;
  }

  // The shatter thickness at the obliquity is worked out before the question.
  bool shatter_thickness() {
    const float TMK35SHAT = mk35_shatter_thickness(p_.OB);
    if (!number(Question::TSHAT)) return false;
    settle_shatter_thickness(p_, TMK35SHAT);
    return true;
  }

  // A soft cap has no edge effect, and the question is not asked.
  void edge_choice() {
    b_.edge = p_.SOFTCAP != 1 && answer(Question::EDGE);
    if (b_.edge) {
      p_.EDGEOK = 1;
    } else {
      restore_edge_defaults(p_);
    }
  }

  void mark(Question q) { outcome_.asked |= 1u << static_cast<int>(q); }
  bool refuse(Question q) {
    outcome_.refused = q;
    return false;
  }

  const RunEntries& e_;
  RunParameters& p_;
  EntriesOutcome& outcome_;
  Branches& b_;
};

}  // namespace

EntriesOutcome apply_entries(const RunEntries& entries, RunParameters& params) {
  EntriesOutcome outcome;
  Branches branches;
  Walk(entries, params, outcome, branches).steps(0, kQuestionCount);
  return outcome;
}

void EntriesWalk::walk_to(const RunEntries& entries, Question next) {
  const int end = static_cast<int>(next);
  if (outcome_.refused || next_ >= end) return;
  Walk(entries, params_, outcome_, branches_).steps(next_, end);
  next_ = end;
  // The velocity's rule reads nothing the run holds, so the velocity can be
  // taken into the record with the penetrator weight derived already.
  const NumericQuestion& velocity = numeric_question(Question::VS);
  penetrator_derived_ = !outcome_.refused && next == Question::VS && velocity.range &&
                        !velocity.keep_allowed && !velocity.held_as;
  if (penetrator_derived_) {
    with_penetrator_ = params_;
    derive_penetrator_weight(with_penetrator_);
  }
}

EntriesOutcome EntriesWalk::finish(const RunEntries& entries, RunParameters& params) const {
  EntriesOutcome outcome = outcome_;
  if (outcome.refused) {
    params = params_;
    return outcome;
  }
  Branches branches = branches_;
  if (penetrator_derived_) {
    params = with_penetrator_;
    if (!Walk(entries, params, outcome, branches).velocity_alone()) params = params_;
    return outcome;
  }
  params = params_;
  Walk(entries, params, outcome, branches).steps(next_, kQuestionCount);
  return outcome;
}

}  // namespace nbl
