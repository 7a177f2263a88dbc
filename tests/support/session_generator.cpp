// Answer scripts that follow the dialog: a shadow of the values the dialog
// holds decides, with the dialog's own entry rules, whether each line is kept
// or refused and which question comes next.
#include "support/session_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "console/input_limits.h"
#include "console/text_to_number.h"
#include "dialog/input_rules.h"
#include "dialog/questions.h"
#include "model/coefficient_tables.h"
#include "model/model.h"
#include "model/model_results.h"
#include "model/run_parameters.h"
#include "support/seeded_rng.h"

namespace nbl::testing {

std::string typed_decimal(double value, int places) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

namespace {

std::string whole(double value) { return typed_decimal(std::floor(value), 0); }

using Strings = std::vector<std::string>;

// Texts no question expects: not numbers, numbers only in part, signs alone,
// values beyond single precision, the edges of every range, control bytes.
const Strings& junk_pool() {
  static const Strings pool = [] {
    Strings p = {"",    " ",   "\t",    "abc",    "x1",    "-",   "+",    ".",   "-.",   "--3",
                 "+-1", "1e",  "1e+",   "e5",     "1.5.5", "1,5", "0x1A", "inf", "-inf", "nan",
                 "INF", "NaN", "12abc", "  -  5", "+ 5",   "Y",   "N",    "yes", "No"};
    const Strings beyond_float = {"1e39",      "-1e39",   "1e38",           "-1e38",
                                  "3.4e38",    "-3.4e38", "1e-39",          "1e-45",
                                  "-1e-45",    "1e-50",   "1e308",          "1e309",
                                  "1E38",      "-1E-38",  "1e999999999999", "99999999999999999999",
                                  "4294967296"};
    const Strings edges = {
        "0",         "-0",       "+0",      "0.0",  "0000",  "0.0004",     "0.0005",  "-0.0004",
        "0.0000049", "-2.5",     "2500.5",  "3500", "3501",  "6.00000001", "80.0004", "79.9996",
        "25.0004",   "25.0005",  "50.0004", "0.1",  "0.101", "2.001",      "0.0301",  "0.03",
        "0.2501",    "-12.3455", " 12 ",    "+.5",  "5e-1",  ".5e1",       "5.e2"};
    const Strings control = {"\x01", "\x7f", "\xff\xfe", "\xef\xbc\x93", "\r", "1\r2", "\x1b[A"};
    for (const Strings* more : {&beyond_float, &edges, &control})
      p.insert(p.end(), more->begin(), more->end());
    p.push_back(std::string("3") + '\0' + "5");  // a NUL byte inside a line
    return p;
  }();
  return pool;
}

// One line of some 100 kilobytes.
std::string long_line(Rng& rng) {
  constexpr std::size_t kLength = 100 * 1024;
  switch (rng.between(0, 5)) {
    case 0:
      return std::string(kLength, '9');
    case 1:
      return "0." + std::string(kLength, '0') + "1";
    case 2:
      return std::string(kLength, ' ') + "5";
    case 3:
      return "-" + std::string(kLength, '7');
    case 4:
      return "1e" + std::string(kLength, '3');
    default:
      return std::string(kLength, 'x');
  }
}

// What a line answers, as far as the end of the session depends on it.
enum class Role { kAnswer, kPageKey, kAnotherRunNoise, kAnotherRunYes, kAnotherRunNo };

struct Line {
  std::string text;  // as read, before the line end (a CR here is part of it)
  Role role = Role::kAnswer;
};

// What one run is meant to contain; the shadow decides what it really gets.
enum class Guard { kNone, kNblTooLarge, kKeTooLarge, kTinyDiameter, kEdgeDropPast100 };

struct RunPlan {
  bool windscreen = false;
  bool hood = false;
  bool cap = false;
  bool user_nbl = false;
  int cap_number = 1;
  bool soft = false;
  bool notch = false;
  bool intact = false;
  bool edge = false;
  // A thin plate at high obliquity, where the shot may go through base first.
  bool thin_oblique = false;
  Guard guard = Guard::kNone;
};

class ScriptBuilder {
 public:
  ScriptBuilder(Rng& rng, double nastiness) : rng_(rng), nastiness_(nastiness) {
    set_startup_values(p_);
  }

  void introduction() {
    const int pages = rng_.chance(0.7) ? 1 : rng_.between(2, 4);
    for (int page = 1; page < pages; ++page) yes_no(true);
    if (pages < 4) {
      yes_no(false);
    } else {
      any_key(Role::kAnswer);
    }
  }

  void run(const RunPlan& plan, bool first) {
    plan_ = plan;
    first_ = first;
    projectile_and_plate();
    if (!windscreen_and_hood()) cap();
    baseline_and_velocity();
    any_key(Role::kPageKey);
  }

  void another_run(bool yes) {
    yes_no(yes, yes ? Role::kAnotherRunYes : Role::kAnotherRunNo, Role::kAnotherRunNoise);
  }

  // Some 100-kilobyte line at one question of this session.
  void plan_long_line() { long_line_at_ = rng_.between(0, 60); }

  std::vector<Line>& lines() { return lines_; }

 private:
  // The line as the dialog sees it: its first kMaxLineBytes, less one CR
  // before the line end.
  static std::string_view effective(std::string_view text) {
    text = text.substr(0, kMaxLineBytes);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    return text;
  }

  void add(std::string text, Role role = Role::kAnswer) {
    // A CR before the LF is part of the line as read, and dropped by the input side.
    if (rng_.chance(nastiness_ > 0 ? 0.2 : 0.03)) text += '\r';
    lines_.push_back({std::move(text), role});
  }

  bool nasty() { return rng_.chance(nastiness_); }

  // One numeric question: lines until one is kept (ENTER) or accepted, each
  // refusal putting the start-up value back, exactly as the dialog does, by
  // the question's own row.
  void ask(Question q, const Strings& extremes, const std::function<std::string()>& realistic,
           const std::string& fallback) {
    const NumericQuestion& row = numeric_question(q);
    float& held = p_.*row.field;
    for (int attempt = 0;; ++attempt) {
      std::string line;
      if (questions_asked_++ == long_line_at_) {
        line = long_line(rng_);
      } else if (attempt < 5 && nasty()) {
        line =
            (!extremes.empty() && rng_.chance(0.5)) ? rng_.pick(extremes) : rng_.pick(junk_pool());
      } else if (attempt < 8) {
        line = realistic();
      } else if (attempt < 20) {
        line = fallback;
      } else {
        throw std::logic_error("generator: the fallback answer is refused: " + fallback);
      }
      add(line);
      const std::string_view text = effective(lines_.back().text);
      if (text.empty()) {
        if (!may_keep(row, p_)) {
          held = row.startup();
          continue;
        }
        break;
      }
      const std::optional<float> kept =
          accept_entry(row, static_cast<float>(text_to_number(text)), p_);
      if (kept) {
        held = *kept;
        break;
      }
      held = row.startup();
    }
    if (row.held_as) held = row.held_as(held);
  }

  // ENTER now and then once the last run left a value to repeat.
  bool enter() { return !first_ && rng_.chance(0.25); }

  // Keys the question drops, then the answer.
  void yes_no(bool yes, Role role = Role::kAnswer, Role noise_role = Role::kAnswer) {
    static const Strings noise = {"", " ", "x", "?", "1", "\t", "maybe", "\x1b[A", "0", "OK", "\r"};
    static const Strings yes_words = {"Y", "y", "yes", "Yes", "YES"};
    static const Strings no_words = {"N", "n", "no", "No", "nope"};
    const double noise_chance = nastiness_ > 0 ? 0.5 : 0.08;
    while (rng_.chance(noise_chance)) add(rng_.pick(noise), noise_role);
    add(rng_.pick(yes ? yes_words : no_words), role);
  }

  void any_key(Role role) {
    static const Strings keys = {"", " ", "x", "k", "Y", "N", "\t", "1"};
    add(rng_.pick(keys), role);
  }

  void projectile_and_plate() {
    const Guard g = plan_.guard;
    ask(
        Question::D, {"0.001", "0.0005", "1e6", "2e11", "1e12", "1e30"},
        [&] {
          if (g == Guard::kTinyDiameter) return std::string("0.001");
          if (g == Guard::kNblTooLarge) return std::string("18");
          if (enter()) return std::string();
          return typed_decimal(rng_.log_uniform(0.3, 18), rng_.between(1, 3));
        },
        "3");
    ask(
        Question::WT, {"1e30", "3e38", "0.00001", "0.000004"},
        [&] {
          if (g == Guard::kTinyDiameter) return std::string("15");
          if (g == Guard::kNblTooLarge) return std::string("0.001");
          if (enter()) return std::string();
          // Weight to match the calibre: 0.35 to 0.75 lb per cubic inch of D^3.
          const double weight = rng_.uniform(0.35, 0.75) * std::pow(p_.D, 3);
          return typed_decimal(weight, weight < 1 ? 5 : 3);
        },
        "15");
    ask(
        Question::T, {"0.0005", "1e-30", "1e30"},
        [&] {
          static const std::vector<double> calibres = {0.01, 0.03, 0.09, 0.1, 0.25, 0.5, 1, 6};
          if (g == Guard::kNblTooLarge) return typed_decimal(0.15 * p_.D, 3);
          if (g == Guard::kEdgeDropPast100) return typed_decimal(rng_.uniform(0.5, 2) * p_.D, 3);
          if (plan_.thin_oblique) return typed_decimal(rng_.uniform(0.03, 0.2) * p_.D, 3);
          if (g == Guard::kNone && enter()) return std::string();
          // Where a hood separates from the nose but is not destroyed.
          if (plan_.hood && rng_.chance(0.25))
            return typed_decimal(rng_.uniform(0.082, 0.098) * p_.D, 3);
          const double td = rng_.chance(0.15) ? rng_.pick(calibres) : rng_.log_uniform(0.01, 6);
          return typed_decimal(td * p_.D, 3);
        },
        typed_decimal(p_.D, 3));
    ask(
        Question::QUAL, {"1e30", "3e35", "0.001", "0.0005"},
        [&] {
          if (g == Guard::kKeTooLarge) return std::string("1e35");
          if (g == Guard::kNblTooLarge) return std::string("3e35");
          if (rng_.chance(0.5)) return std::string();
          return rng_.chance(0.4) ? std::string("1") : typed_decimal(rng_.uniform(0.7, 1.3), 2);
        },
        "1");
    // The clamp at 25 follows the refusal test and keeps even a rounding that
    // overflows single precision.
    ask(
        Question::PE, {"10", "9.9996", "1e30", "3.4e38"},
        [&] {
          if (rng_.chance(0.5)) return std::string();
          if (rng_.chance(0.1)) return std::string("30");  // clamped to 25, with a message
          return rng_.chance(0.3) ? std::string("25") : typed_decimal(rng_.uniform(10, 25), 1);
        },
        "25");
    ask(
        Question::OB, {"80", "79.9996", "45", "0.005", "67.5"},
        [&] {
          static const std::vector<double> angles = {0, 30, 45, 50, 55, 60, 65, 67.5, 70, 75, 80};
          if (g == Guard::kEdgeDropPast100) return typed_decimal(rng_.uniform(55, 79), 1);
          if (g == Guard::kNblTooLarge) return std::string("70");
          if (plan_.thin_oblique) return typed_decimal(rng_.uniform(70, 80), 1);
          if (g == Guard::kNone && enter()) return std::string();
          if (rng_.chance(0.2)) return typed_decimal(rng_.pick(angles), 1);
          return typed_decimal(rng_.uniform(0, 80), rng_.between(0, 2));
        },
        "0");
  }

  // A percentage for a covering the plan wants, or none.
  std::string covering_percent(bool wanted, float held, const std::vector<double>& usual, double lo,
                               double hi) {
    if (!wanted) return held == 0 && rng_.chance(0.5) ? std::string() : std::string("0");
    if (held > 0 && enter()) return std::string();
    if (rng_.chance(0.5)) return typed_decimal(rng_.pick(usual), 3);
    return typed_decimal(rng_.uniform(lo, hi), rng_.between(0, 2));
  }

  // True when a hood was chosen: the cap questions are skipped.
  bool windscreen_and_hood() {
    const bool wanted = plan_.windscreen && plan_.guard != Guard::kEdgeDropPast100;
    ask(
        Question::WSPCT, {"25", "25.0004", "-0.0004"},
        [&] {
          return covering_percent(wanted, p_.WSPCT, {2.5, 2.9, 5.1}, 0.5, 12);
        },
        "0");
    if (apply_windscreen_choice(p_)) {
      ask(
          Question::WSMULT, {"3e35", "1e20", "0.0004"},
          [&] {
            static const std::vector<double> multipliers = {0.5, 0.33, 0.1, 0.05, 0.75, 1};
            if (enter()) return std::string();
            return typed_decimal(rng_.pick(multipliers), 2);
          },
          "1");
    }
    ask(
        Question::HOODPCT, {"50", "50.0004", "0.0004"},
        [&] { return covering_percent(plan_.hood, p_.HOODPCT, {5.2}, 2, 10); }, "0");
    return apply_hood_choice(p_);
  }

  void cap() {
    const bool wanted = plan_.cap || plan_.guard == Guard::kEdgeDropPast100;
    ask(
        Question::CAPPCT, {"50", "0.0004", "1e-30"},
        [&] {
          return covering_percent(wanted, p_.CAPPCT, {20, 13.9}, 5, 30);
        },
        "0");
    if (!apply_cap_choice(p_)) return;
    ask(
        Question::CAPNUM, {"1.5", "3", "0", "2.0000001"},
        [&] {
          if (p_.CAPNUM == plan_.cap_number && enter()) return std::string();
          return std::to_string(plan_.cap_number);
        },
        "1");
    const bool edge_guard = plan_.guard == Guard::kEdgeDropPast100;
    const bool soft = plan_.soft && !edge_guard;
    yes_no(soft);
    if (!soft) yes_no(plan_.notch);
    set_cap_hardness(p_, soft, plan_.notch);
    ask(
        Question::TDECAP, {"0.0301", "0.25", "0.03"},
        [&] {
          if (enter() || rng_.chance(0.3)) return std::string();
          if (rng_.chance(0.3)) return std::string(rng_.chance(0.5) ? "0.0805" : "0.1605");
          return typed_decimal(rng_.uniform(0.0301, 0.25), 4);
        },
        "0.0805");
    ask(
        Question::SHATMULT, {"1e35", "3e35", "0.0004"},
        [&] {
          if (rng_.chance(0.5)) return std::string();
          return rng_.chance(0.5) ? std::string("1.4") : typed_decimal(rng_.uniform(0.5, 2), 2);
        },
        "1");
    ask(
        Question::TSHAT, {"1", "1.2", "0.001", "-1e30"},
        [&] {
          static const Strings usual = {"", "0", "-1", "0.66", "0.528", "0.33"};
          if (rng_.chance(0.6)) return rng_.pick(usual);
          return typed_decimal(rng_.uniform(0.2, 1), 3);
        },
        "0");
    const bool intact = plan_.intact && !edge_guard;
    yes_no(intact);
    if (intact) {
      ask(
          Question::INTMULT, {"1e35", "0.0004"},
          [&] {
            if (rng_.chance(0.5)) return std::string();
            return typed_decimal(rng_.uniform(0.5, 2), 1);
          },
          "1");
    }
    if (soft) return;
    const bool edge = plan_.edge || edge_guard;
    yes_no(edge);
    if (!edge) return;
    ask(
        Question::EDGEDROP, {"-150", "-1e30", "-3e35", "-0.0004", "-100"},
        [&] {
          if (edge_guard) return std::string("-150");
          if (rng_.chance(0.4)) return std::string();
          return typed_decimal(rng_.uniform(-30, -5), 1);
        },
        "-12");
    ask(
        Question::EDGETMULT, {"0.101", "2", "0.1", "2.001"},
        [&] {
          if (edge_guard) return std::string("1");
          if (rng_.chance(0.5)) return std::string();
          return typed_decimal(rng_.uniform(0.5, 2), 2);
        },
        "1");
  }

  // A velocity between the true and the nose-first NBL of this bare-nosed run,
  // found with the model itself: that window is too narrow to hit by chance.
  std::string aimed_velocity() {
    static const CoefficientTables tables = [] {
      CoefficientTables t;
      fill_thickness_and_covering_tables(t);
      fill_obliquity_tables(t);
      return t;
    }();
    RunParameters q = p_;
    derive_weight_ratio_and_scale(q);
    q.TD = calibres(q.T, q.D);
    clamp_thickness(q);
    derive_angles_and_raw_thickness(q);
    derive_penetrator_weight(q);
    ModelResults r;
    run_model(tables, q, r);
    if (!(r.NBLTRUE >= 1 && r.NBLNF > r.NBLTRUE && r.NBLNF <= 3500))
      return whole(rng_.uniform(300, 2500));
    return whole(rng_.uniform(r.NBLTRUE, r.NBLNF));
  }

  void baseline_and_velocity() {
    ask(
        Question::USERNBL, {"3500", "3501", "-2.5", "1"},
        [&] {
          if (plan_.user_nbl && plan_.guard == Guard::kNone) return whole(rng_.uniform(300, 3500));
          static const Strings none = {"", "0", "-5"};
          return rng_.pick(none);
        },
        "0");
    ask(
        Question::VS, {"1", "3500", "3500.5", "4000"},
        [&] {
          if (plan_.thin_oblique) return aimed_velocity();
          if (enter()) return std::string();
          return rng_.chance(0.05) ? std::string("3500") : whole(rng_.uniform(100, 3501));
        },
        "1500");
  }

  Rng& rng_;
  double nastiness_;
  RunParameters p_;  // the shadow of what the dialog holds
  RunPlan plan_;
  bool first_ = true;
  std::vector<Line> lines_;
  int questions_asked_ = 0;
  int long_line_at_ = -1;
};

RunPlan realistic_plan(Rng& rng) {
  RunPlan plan;
  plan.windscreen = rng.chance(0.35);
  const double covering = rng.unit();
  plan.hood = covering < 0.2;
  plan.cap = !plan.hood && covering < 0.65;
  plan.cap_number = rng.chance(0.5) ? 1 : 2;
  plan.soft = rng.chance(0.3);
  plan.notch = rng.chance(0.4);
  plan.intact = rng.chance(0.5);
  plan.edge = rng.chance(0.6);
  plan.user_nbl = rng.chance(0.15);
  // Bare-nosed, so that the velocity can be aimed at the base-first window.
  plan.thin_oblique = rng.chance(0.1);
  if (plan.thin_oblique) plan.windscreen = plan.hood = plan.cap = plan.user_nbl = false;
  return plan;
}

// The lines up to the cut, and what they must give: a page for every print
// key read, status 0 when the input reached an another-run question.
Session finish(Session session, const std::vector<Line>& lines, std::size_t cut, Rng& rng) {
  std::size_t pages = 0;
  bool at_question = false;
  for (std::size_t i = 0; i < cut; ++i) {
    const Role role = lines[i].role;
    if (role == Role::kAnotherRunNo) break;  // the program ends; later lines are never read
    if (role == Role::kPageKey) ++pages;
    if (role != Role::kAnotherRunNoise) at_question = role == Role::kPageKey;
  }
  if (cut > 0 && std::any_of(lines.begin(), lines.begin() + cut,
                             [](const Line& l) { return l.role == Role::kAnotherRunNo; }))
    at_question = true;
  for (std::size_t i = 0; i < cut; ++i) {
    session.answers += lines[i].text;
    session.answers += '\n';
  }
  // Now and then the last line has no line end; it is read all the same.
  if (cut > 0 && !lines[cut - 1].text.empty() && rng.chance(0.1)) session.answers.pop_back();
  session.pages = pages;
  session.status = at_question ? 0 : 1;
  return session;
}

Session in_step_session(Session session, Rng& rng) {
  const bool adversarial = session.kind == SessionKind::kAdversarial;
  ScriptBuilder script(rng, adversarial ? 0.3 : 0.0);
  if (adversarial && rng.chance(0.08)) script.plan_long_line();
  script.introduction();
  const int runs = rng.between(1, 4);
  const int guarded_run = rng.between(0, runs - 1);
  for (int i = 0; i < runs; ++i) {
    RunPlan plan = realistic_plan(rng);
    if (session.kind == SessionKind::kGuarded && i == guarded_run) {
      plan.guard = static_cast<Guard>(rng.between(1, 4));
      if (plan.guard == Guard::kEdgeDropPast100) {
        plan.windscreen = false;  // an intact windscreen would clear the edge effect
        plan.hood = false;
        plan.cap = true;
      }
    }
    script.run(plan, i == 0);
    if (i + 1 < runs) {
      script.another_run(true);
    } else if (rng.chance(0.8)) {
      script.another_run(false);
    }  // else the input ends at the last another-run question
  }
  std::vector<Line>& lines = script.lines();
  std::size_t cut = lines.size();
  if (rng.chance(0.2)) cut = static_cast<std::size_t>(rng.between(0, static_cast<int>(cut) - 1));
  return finish(std::move(session), lines, cut, rng);
}

Session noise_session(Session session, Rng& rng) {
  static const Strings keys = {"Y", "N", "y", "n", "yes", "no", ""};
  const int count = rng.between(0, 400);
  const bool with_long_line = rng.chance(0.05);
  for (int i = 0; i < count; ++i) {
    std::string line;
    const double kind = rng.unit();
    if (kind < 0.35) {
      line = rng.pick(junk_pool());
    } else if (kind < 0.55) {
      line = rng.pick(keys);
    } else if (kind < 0.8) {
      line = typed_decimal(rng.uniform(-100, 4000), rng.between(0, 4));
    } else {
      line = "";
    }
    if (with_long_line && i == count / 2) line = long_line(rng);
    session.answers += line;
    session.answers += rng.chance(0.1) ? "\r\n" : "\n";
  }
  return session;
}

}  // namespace

const char* kind_name(SessionKind kind) {
  switch (kind) {
    case SessionKind::kRealistic:
      return "realistic";
    case SessionKind::kAdversarial:
      return "adversarial";
    case SessionKind::kGuarded:
      return "guarded";
    case SessionKind::kNoise:
      return "noise";
  }
  return "?";
}

Session generate_session(std::uint64_t seed) {
  Rng rng(seed);
  Session session;
  session.seed = seed;
  const double kind = rng.unit();
  if (kind < 0.5) {
    session.kind = SessionKind::kRealistic;
  } else if (kind < 0.72) {
    session.kind = SessionKind::kAdversarial;
  } else if (kind < 0.84) {
    session.kind = SessionKind::kGuarded;
  } else {
    session.kind = SessionKind::kNoise;
    return noise_session(std::move(session), rng);
  }
  return in_step_session(std::move(session), rng);
}

}  // namespace nbl::testing
