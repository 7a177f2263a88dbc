// Random runs for the inverse questions, typed as a user would (3 decimals, whole velocities).
#include "support/solve_points.h"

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

}  // namespace nbl::testing
