// Random runs for the inverse questions, typed as a user would (3 decimals, whole velocities).
#include "support/solve_points.h"

#include <algorithm>
#include <cmath>

#include "support/seeded_rng.h"

namespace nbl::testing {

namespace {

using Q = Question;

// A value to 3 decimals, as its decimal text reads back.
float thousandths(double value) { return static_cast<float>(std::round(value * 1000) / 1000); }

class PointBuilder {
 public:
  PointBuilder(Rng& rng, RunEntries& e) : rng_(rng), e_(e) {}

  // Typed with probability p, else ENTER (the start-up value).
  void maybe(double p, Q q, double lo, double hi) {
    if (rng_.chance(p)) e_.type(q, thousandths(rng_.uniform(lo, hi)));
  }

  void projectile(solve::SolvedInput input, std::optional<float> diameter) {
    static const std::vector<double> kCalibres = {0.5, 1, 2, 3, 4, 5, 6, 8, 12, 14, 16, 18};
    double D = rng_.chance(0.3) ? rng_.pick(kCalibres) : thousandths(rng_.uniform(0.3, 18));
    if (diameter) D = *diameter;
    e_.type(Q::D, static_cast<float>(D));
    e_.type(Q::WT, thousandths(D * D * D * rng_.uniform(0.35, 0.75) + 0.001));
    maybe(0.3, Q::QUAL, 0.7, 1.3);
    maybe(0.3, Q::PE, 10, 25);
    if (input == solve::SolvedInput::Obliquity) {
      e_.type(Q::T, thousandths(D * rng_.log_uniform(0.002, 6)));
    } else if (rng_.chance(0.25)) {
      e_.type(Q::OB, static_cast<float>(2.5 * rng_.between(0, 32)));  // on the tables' grid
    } else {
      e_.type(Q::OB, thousandths(rng_.uniform(0, 80)));
    }
  }

  void coverings() {
    const int kind = rng_.between(0, 7);  // none, windscreen, hood, both, cap 1, cap 2, with one
    const bool windscreen = kind == 1 || kind == 3 || kind >= 6;
    if (windscreen) {
      e_.type(Q::WSPCT, thousandths(rng_.uniform(0.5, 25)));
      maybe(0.5, Q::WSMULT, 0.2, 1.5);  // below 0.75 a thin plate can leave it intact
      // An NBL too large to compute from 0.03 calibre on: a guarded page.
      if (rng_.chance(0.05)) e_.type(Q::WSMULT, 3e35f);
    }
    if (kind == 2 || kind == 3) e_.type(Q::HOODPCT, thousandths(rng_.uniform(0.5, 50)));
    if (kind >= 4) cap(kind == 4 || kind == 6 ? 1 : 2);
  }

  void cap(int number) {
    e_.type(Q::CAPPCT, thousandths(rng_.uniform(1, 50)));
    e_.type(Q::CAPNUM, static_cast<float>(number));
    const bool soft = rng_.chance(0.3);
    e_.answer(Q::SOFTCAP, soft);
    e_.answer(Q::NOTCHED, !soft && rng_.chance(0.5));
    if (rng_.chance(0.5)) e_.type(Q::TDECAP, static_cast<float>(rng_.between(301, 2500)) / 10000);
    maybe(0.3, Q::SHATMULT, 0.5, 2);
    maybe(0.4, Q::TSHAT, -0.1, 1);  // 0 or less: the cap's default
    e_.answer(Q::INTACT, rng_.chance(0.6));
    maybe(0.3, Q::INTMULT, 0.5, 2);
    if (soft || !rng_.chance(0.6)) return;
    e_.answer(Q::EDGE, true);
    // Down to -200 %: a drop past -100 % leaves a true NBL below 1 ft/sec, a guarded page.
    maybe(0.4, Q::EDGEDROP, rng_.chance(0.25) ? -200 : -30, -1);
    maybe(0.4, Q::EDGETMULT, 0.2, 2);
  }

  void baseline_and_velocity() {
    if (rng_.chance(0.1)) e_.type(Q::USERNBL, static_cast<float>(rng_.between(300, 3000)));
    e_.type(Q::VS, static_cast<float>(rng_.between(300, 3500)));
  }

 private:
  Rng& rng_;
  RunEntries& e_;
};

}  // namespace

SolvePoint random_solve_point(std::uint64_t seed, solve::SolvedInput input,
                              std::optional<float> diameter) {
  Rng rng(seed);
  for (;;) {
    SolvePoint point;
    PointBuilder builder(rng, point.entries);
    builder.projectile(input, diameter);
    builder.coverings();
    builder.baseline_and_velocity();
    set_startup_values(point.held);
    if (!apply_entries(point.entries, point.held).refused) return point;
  }
}

namespace {

// The record of the entries on the start-up values, if the dialog takes them.
std::optional<RunParameters> held_of(const RunEntries& e) {
  RunParameters p;
  set_startup_values(p);
  if (apply_entries(e, p).refused) return std::nullopt;
  return p;
}

}  // namespace

SolveSweep random_solve_sweep(std::uint64_t seed, solve::SolvedInput input, int points) {
  const SolvePoint point = random_solve_point(seed, input);
  Rng rng(seed ^ 0x5eedf00dULL);
  // The numeric questions this point's dialog asks, but the solved one.
  std::vector<Question> asked;
  RunParameters p;
  set_startup_values(p);
  const EntriesOutcome outcome = apply_entries(point.entries, p);
  for (int q = 0; q < kQuestionCount; ++q) {
    const Question question = static_cast<Question>(q);
    if (!is_yes_no(question) && question != solve::solved_question(input) &&
        question != Question::CAPNUM && outcome.was_asked(question))
      asked.push_back(question);
  }
  SolveSweep sweep;
  // The velocity half the time: the sweep's usual axis.
  sweep.varied = rng.chance(0.5) ? Question::VS : rng.pick(asked);
  const float start = p.*numeric_question(sweep.varied).field;
  const bool whole = sweep.varied == Question::VS || sweep.varied == Question::USERNBL;
  // Steps of a few units in the last typed place, or of a percent of the value.
  const double step =
      whole ? rng.between(1, 25)
            : std::max(0.001,
                       static_cast<double>(thousandths(std::fabs(start) * rng.uniform(0, 0.02))));
  const double direction = rng.chance(0.5) ? 1 : -1;
  for (int k = 0; k < points; ++k) {
    RunEntries e = point.entries;
    const double value = start + direction * step * k;
    e.type(sweep.varied, static_cast<float>(whole ? std::round(value) : thousandths(value)));
    if (const std::optional<RunParameters> held = held_of(e)) sweep.held.push_back(*held);
  }
  return sweep;
}

std::vector<RunParameters> random_zone_path(std::uint64_t seed, int ranges) {
  const SolvePoint point = random_solve_point(seed, solve::SolvedInput::Thickness);
  Rng rng(seed ^ 0x2a6e5ULL);
  // Degrees and ft/sec a range: a belt whose obliquity grows with the fall, or a deck whose
  // obliquity shrinks, against a shell slowing down (or, far out, speeding up again).
  const double turn = rng.uniform(-0.05, 0.05), slowing = rng.uniform(-0.6, 0.3);
  double OB = rng.uniform(0, 80), VS = rng.uniform(400, 3200);
  std::vector<RunParameters> path;
  for (int k = 0; k < ranges; ++k) {
    RunEntries e = point.entries;
    e.type(Question::OB, thousandths(std::clamp(OB, 0.0, 80.0)));
    e.type(Question::VS, static_cast<float>(std::floor(std::clamp(VS, 1.0, 3500.0) + 0.5)));
    if (const std::optional<RunParameters> held = held_of(e)) path.push_back(*held);
    OB += turn;
    VS -= slowing;
  }
  return path;
}

}  // namespace nbl::testing
