// One plate of the ship at one range: its obliquity taken as the dialog takes
// a typed one, the run derived through the dialog's rules and judged as the
// results page judges it, or the reason it lies beyond the model.
#pragma once

#include <optional>

#include "dialog/entries.h"
#include "model/coefficient_tables.h"
#include "report/page_values.h"
#include "solve/candidates.h"
#include "solve/profile.h"
#include "zone/zone_limits.h"

namespace nbl::zone {

// A plate as the zone runs it: the projectile's entries with the plate's
// thickness, quality factor and elongation.
struct Plate {
  RunEntries entries;
  float T = 0;     // inches, as the dialog holds it (rounded, not clamped)
  float TD = 0;    // calibres, R(T/D, 1000)
  float QUAL = 0;  // as held
  float PE = 0;    // as held, at most 25
  // Thicker than the model's 6 calibres for this shell: never computed, the
  // entries then hold a thickness of one calibre for the thickness solve.
  bool beyond_six_calibers = false;
};

enum class Beyond {
  Nothing,
  Eighty,       // obliquity above 80 degrees before rounding: taken to glance off
  SixCalibers,  // the plate is too thick for the model
};

struct PlateRun {
  Beyond beyond = Beyond::Nothing;
  float OB = 0;  // degrees, as held (3 decimals, 80 as 79.9999), R(OB, 1000) beyond 80
  Verdict verdict = Verdict::Guarded;
  std::optional<float> NBLTRUE;  // as the page prints it
  std::optional<float> TPEN;     // inches

  bool penetrated() const { return beyond == Beyond::Nothing && nbl::penetrated(verdict); }
  bool guarded() const { return beyond == Beyond::Nothing && verdict == Verdict::Guarded; }
};

// The plate at an obliquity (degrees, double) and a whole striking velocity;
// TPEN only when asked for, its solve started from `warm` when given (the
// same plate's at the range before).
PlateRun run_plate(const CoefficientTables& tables, const Plate& plate, double obliquity,
                   float velocity, bool with_tpen, solve::WarmStart* warm = nullptr);

// What a range means for the ship: a plate not given is never penetrated.
RangeState range_state(const std::optional<PlateRun>& belt, const std::optional<PlateRun>& deck);

}  // namespace nbl::zone
