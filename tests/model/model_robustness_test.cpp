// The model and the page's computations over the corners of what the dialog admits, and with
// values it never admits, which must stay free of undefined behaviour (run under the sanitizers).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/model.h"
#include "model/model_case.h"
#include "model/post_penetration.h"
#include "model/rounding.h"

namespace nbl {
namespace {

// The static is local to the function, so the tables are filled once, on the first call. Later
// runs share them by const reference and cannot alter what the next run reads.
const CoefficientTables& tables() {
  static const CoefficientTables filled = test::filled_tables();
  return filled;
}

// Runs the model and, as the results page does by mode, the exit computations.
ModelResults run_with_exit(RunParameters& p, ExitValues& exit) {
  ModelResults r;
  run_model(tables(), p, r);
  // The exit limit starts as the unrounded true NBL. In modes -1 and -2 compute_energy_nbl puts
  // its own limit here, so it has to run before the angle and velocity calls.
  exit.EXITNBL = r.NBLTRUERAW;
  if (r.PENMODE == -1 || r.PENMODE == -2) compute_energy_nbl(p, r, exit);
  // VS is rounded to a whole number because NBLTRUE is: a raw limit of 1500.3 counts as 1500, so a
  // VS of 1500 still gets its exit values. Mode 1, a lower VS or a NaN limit skips the block.
  if (r.PENMODE != 1 && R(p.VS, 1) >= r.NBLTRUE) {
    compute_exit_angles(p, exit);
    compute_remaining_velocity(p, exit);
  }
  return r;
}

TEST(ModelRobustnessTest, AdmittedCornersGiveFinitePositiveLimits) {
  // The weight below goes with the cube of D, 15 * D * D * D / 27, so the 3-inch shot weighs 15 lb
  // and the 16-inch one about 2276 lb.
  for (float D : {0.001f, 3.0f, 16.0f}) {
    for (float calibres : {0.001f, 0.01156f, 0.1f, 0.24967f, 1.0f, 5.99999f}) {
      for (float OB : {0.0f, 0.005f, 44.999f, 45.0f, 65.001f, 67.501f, 79.9999f}) {
        for (float covering : {0.0f, 1.0f, 2.0f}) {
          RunEntries e;
          if (covering == 1) {
            e.type(Question::WSPCT, 25);
            e.type(Question::WSMULT, 0.5f);
            e.type(Question::HOODPCT, 50);
          } else if (covering == 2) {
            test::add_cap(e, 50, 2, 0.75f);
            e.answer(Question::INTACT, true);
          }
          e.type(Question::VS, 3500);
          // The corners as held values: the dialog's 3 decimals cannot type them all.
          RunParameters p =
              test::held_plate_case(D, 15 * D * D * D / 27, calibres * D, OB, 2.5f, 10, e);
          ExitValues exit;
          const ModelResults r = run_with_exit(p, exit);
          SCOPED_TRACE(::testing::Message() << "D " << D << " T/D " << calibres << " OB " << OB
                                            << " covering " << covering);
          ASSERT_TRUE(std::isfinite(r.NBLTRUERAW));
          EXPECT_GT(r.NBLTRUE, 0);
          EXPECT_GE(r.NBLNF, r.NBLTRUE);
          // This holds for skipped exit computations too, where VR and DEF keep their initial
          // values.
          EXPECT_TRUE(std::isfinite(exit.VR));
          EXPECT_TRUE(std::isfinite(exit.DEF));
        }
      }
    }
  }
}

TEST(ModelRobustnessTest, AbsurdValuesStayDefined) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float values[] = {nan, inf, -inf, 0.0f, -0.0f, -1.0f, 3e38f, -3e38f, 1e-45f, 1e9f};
  // Entered and derived fields stand side by side, and pointers to members let one loop overwrite
  // either kind.
  float RunParameters::*const fields[] = {
      &RunParameters::D,          &RunParameters::WT,      &RunParameters::T,
      &RunParameters::OB,         &RunParameters::QUAL,    &RunParameters::PE,
      &RunParameters::TD,         &RunParameters::TDRAW,   &RunParameters::WD3,
      &RunParameters::SCALEFAC,   &RunParameters::OBRAD,   &RunParameters::COSOB,
      &RunParameters::COSOB2,     &RunParameters::WSPCT,   &RunParameters::WSMULT,
      &RunParameters::HOODPCT,    &RunParameters::CAPPCT,  &RunParameters::CAPNUM,
      &RunParameters::CAPBASEPCT, &RunParameters::CAPMULT, &RunParameters::TSHATOB,
      &RunParameters::SHATMULT,   &RunParameters::INTMULT, &RunParameters::EDGEDROP,
      &RunParameters::EDGEHIT,    &RunParameters::USERNBL, &RunParameters::VS,
      &RunParameters::PENWT};
  // Base 0 is a bare shot, 1 has a windscreen and hood, 2 an intact cap with the edge effect, so
  // the covering fields also meet runs that have a covering. That makes 3 * 28 * 10 = 840 runs.
  for (int base = 0; base < 3; ++base) {
    for (float RunParameters::*field : fields) {
      for (float value : values) {
        RunEntries e = test::plate_entries(3, 15, 0.3f, 70);
        if (base == 1) {
          e.type(Question::WSPCT, 5.1f);
          e.type(Question::HOODPCT, 5.2f);
        } else if (base == 2) {
          test::add_cap(e, 20, 1);
          e.answer(Question::INTACT, true);
        }
        RunParameters p = test::derive(e);
        if (base == 2) p.EDGEHIT = 1;  // not at 70 degrees on 0.1 calibre: set deliberately
        // The value goes in after derive, which would otherwise recompute the derived fields. A
        // changed D therefore leaves TD as it was, and such contradictory sets are part of the
        // test.
        p.*field = value;
        ExitValues exit;
        const ModelResults r = run_with_exit(p, exit);
        // The limits themselves may be NaN or infinite here, so the check is that the mode is
        // still one of its four values.
        EXPECT_TRUE(r.PENMODE == 0 || r.PENMODE == -1 || r.PENMODE == -2 || r.PENMODE == 1);
      }
    }
  }
}

}  // namespace
}  // namespace nbl
