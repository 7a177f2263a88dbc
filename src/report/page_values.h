// The values the results page works out from the run and the model for its
// NBL, verdict, KE density and exit lines, and which of them it can print: one
// function, so the page and any table of runs show the same numbers.
#pragma once

#include <cstddef>

#include "model/model_results.h"
#include "model/post_penetration.h"
#include "model/run_parameters.h"
#include "report/verdict.h"

namespace nbl {

// Where the page stops early, if it does.
enum class PageGuard {
  None,
  NblTooLarge,        // an NBL or change value is not finite: nothing from the NBL lines on
  TrueNblBelowOne,    // NBL lines printed; no ratio, verdict, KE density or exit values
  KeDensityTooLarge,  // verdict printed; no KE density or exit values
};

struct PageValues {
  float velocity = 0;           // R(VS, 1), the striking velocity the page prints and tests
  float edge_drop_entered = 0;  // R(EDGEDROP, 1000)

  // Percent NBL change of each covering and their total with EDGEDROPUSED.
  float windscreen_change = 0;
  float hood_change = 0;
  float cap_change = 0;
  float total_change = 0;

  PageGuard guard = PageGuard::None;
  bool nbl_printed = false;         // the true, M79 and nose-first lines
  bool nose_first_printed = false;  // NBLNF has a number of its own (PENMODE 1 or -2)
  bool ratio_printed = false;       // V/TN
  bool nf_ratio_printed = false;    // NF/TN: base-first possible, true NBL within reach
  bool ke_printed = false;          // KEDENSITY and KENORMAL
  bool energy_printed = false;      // energy NBL and its ratio (PENMODE -1 or -2)
  bool exit_printed = false;        // EX, DEF and VR

  float VTN = 0;           // R(velocity / NBLTRUE, 10000)
  float NFTN = 0;          // R(NBLNF / NBLTRUE, 10000)
  float energy_ratio = 0;  // R(ENERGYNBL / NBLTRUE, 10000)
  Verdict verdict = Verdict::Guarded;
  // Cleared before the verdict block; filled where the page computes them.
  ExitValues exit;
};

// What the page works out that reads neither the striking velocity nor the
// penetration mode: the same for runs that differ only in the velocity.
struct PageBeforeVelocity {
  float edge_drop_entered = 0;
  float edge_drop_used = 0;  // EDGEDROPUSED as the page leaves it
  float windscreen_change = 0;
  float hood_change = 0;
  float cap_change = 0;
  float total_change = 0;
  // Worked out ahead for runs that differ only in the velocity; a single
  // page works them out only where it prints them.
  bool ahead = false;
  float NFTN = 0;
  float energy_ratio = 0;
  ExitBeforeVelocity exit;
};
PageBeforeVelocity page_before_velocity(const RunParameters& params, const ModelResults& results);

// Sets EDGEDROPUSED as the page does (for a cap with the edge effect allowed)
// and works out every value above, calling the exit computations exactly where
// the page needs them.
PageValues compute_page_values(RunParameters& params, const ModelResults& results);
// The same from what reads no velocity, worked out for these parameters
// (or for any that differ from them only in the velocity).
PageValues compute_page_values(RunParameters& params, const ModelResults& results,
                               const PageBeforeVelocity& before);

// The pages of one run at several striking velocities, the run up to the
// velocity in `params` and `results` and `before` worked out ahead for it
// (page_before_velocity):
// pages[k] and penetration_modes[k] exactly as set_penetration_mode and
// compute_page_values give them with VS at velocities[k]; the exit lines of
// all of them worked out together. Leaves VS and PENMODE at the last.
void compute_pages_along_velocity(RunParameters& params, ModelResults& results,
                                  const PageBeforeVelocity& before, const float* velocities,
                                  std::size_t count, PageValues* pages, float* penetration_modes);

// The same values up to the verdict and NF/TN, the KE density and exit lines left unset: they
// never change the verdict, which is all a question of penetrated or not needs.
PageValues compute_page_verdict(RunParameters& params, const ModelResults& results);
PageValues compute_page_verdict(RunParameters& params, const ModelResults& results,
                                const PageBeforeVelocity& before);

}  // namespace nbl
