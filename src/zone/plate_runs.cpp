// A plate at one range, through the same steps as a point of the sweep:
// apply_entries, run_model, compute_page_values.
#include "zone/plate_runs.h"

#include "model/model.h"
#include "model/rounding.h"
#include "model/run_limits.h"
#include "model/run_parameters.h"
#include "zone/thickness_penetrated.h"

namespace nbl::zone {

PlateRun run_plate(const CoefficientTables& tables, const Plate& plate, double obliquity,
                   float velocity, bool with_tpen, solve::WarmStart* warm) {
  PlateRun run;
  const float typed = static_cast<float>(obliquity);
  // Tested before rounding, as the dialog tests a typed obliquity.
  if (obliquity > kMaxObliquity) {
    run.beyond = Beyond::Eighty;
    run.OB = R(typed, 1000);
    return run;
  }
  RunEntries entries = plate.entries;
  entries.type(Question::OB, typed);
  entries.type(Question::VS, velocity);
  RunParameters p;
  set_startup_values(p);
  apply_entries(entries, p);
  run.OB = p.OB;
  if (with_tpen) run.TPEN = thickness_penetrated(tables, p, warm);
  if (plate.beyond_six_calibers) {
    run.beyond = Beyond::SixCalibers;
    return run;
  }
  ModelResults m;
  run_model(tables, p, m);
  const PageValues v = compute_page_values(p, m);
  run.verdict = v.verdict;
  if (v.nbl_printed) run.NBLTRUE = m.NBLTRUE;
  return run;
}

RangeState range_state(const std::optional<PlateRun>& belt, const std::optional<PlateRun>& deck) {
  RangeState s;
  s.belt_penetrated = belt && belt->penetrated();
  s.deck_penetrated = deck && deck->penetrated();
  // A plate penetrated settles the range whatever the other's verdict.
  s.guarded = !s.belt_penetrated && !s.deck_penetrated &&
              ((belt && belt->guarded()) || (deck && deck->guarded()));
  s.belt_glancing = belt && belt->beyond == Beyond::Eighty;
  s.deck_glancing = deck && deck->beyond == Beyond::Eighty;
  return s;
}

}  // namespace nbl::zone
