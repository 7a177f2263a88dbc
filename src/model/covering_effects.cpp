// The nose-covering effects: the fractional NBL increase of the windscreen, the hood and the AP
// cap, the cap's shatter on the plate face, and the windscreen too little damaged to count.
#include "model/arithmetic.h"
#include "model/lookups.h"
#include "model/model.h"

namespace nbl {

namespace {

// A plate too thin to damage the windscreen: it becomes the projectile's new nose, so no
// covering has any effect and nothing is stripped off the projectile.
bool windscreen_stays_intact(const RunParameters& p) {
  return p.WSMULT >= single(0.75f) || (p.TD < single(0.015f) && p.WSMULT >= single(0.4f));
}

void clear_for_intact_windscreen(RunParameters& p, ModelResults& results) {
  p.PENWT = p.WT;
  p.WSDESTROYED = 0;
  p.HOODDESTROYED = 0;
  results.WSEFFECT = 0;
  results.HOODEFFECT = 0;
  results.CAPEFFECT = 0;
  p.EDGEHIT = 0;
  p.DECAPPED = 0;
}

// The tabled effect belongs to a hood of HOODBASEPCT and scales with the hood's percentage.
float hood_effect(const CoveringTable& table, const RunParameters& p, const CoveringCell& cell) {
  return static_cast<float>(wide(p.HOODPCT) * lookup_covering(table, cell) / p.HOODBASEPCT);
}

float windscreen_effect(const RunParameters& p, float tabled) {
  return static_cast<float>(wide(p.WSMULT) * p.WSPCT * tabled / p.WSBASEPCT);
}

// Hood and windscreen; false when the windscreen stays intact and the cap is not to be looked
// at.
bool apply_hood_and_windscreen(const CoefficientTables& tables, RunParameters& p,
                               CoveringCell& cell, ModelResults& results) {
  cell = find_covering_cell(tables, p.TD, p.OB, true);
  if (p.HOODPCT > 0) results.HOODEFFECT = hood_effect(tables.HOODTAB, p, cell);
  if (!(p.WSPCT > 0)) {
    p.WSDESTROYED = 0;
    return true;
  }
  if (p.TD >= single(0.03f)) {
    results.WSEFFECT = windscreen_effect(p, lookup_covering(tables.WSTAB, cell));
    return true;
  }
  if (windscreen_stays_intact(p)) {
    clear_for_intact_windscreen(p, results);
    return false;
  }
  // Damaged by a plate under 0.03 calibre: read at 0.03 calibre, in obliquity alone.
  const float tabled = lookup_covering_column(tables.WSTAB, cell, kThinPlateWindscreenColumn);
  results.WSEFFECT = windscreen_effect(p, tabled);
  p.WSDESTROYED = 1;
  return true;
}

// The intact (tilted-cap) effect, proportional to the cap's share of its baseline weight.
float intact_cap_effect(const CoefficientTables& tables, const RunParameters& p) {
  if (p.INTACTOK == 1 && p.OB > 40 && p.OB < 75 && p.DECAPPED == 1) {
    return static_cast<float>(wide(lookup_intact(tables, p.OB)) * p.INTMULT * p.CAPPCT /
                              p.CAPBASEPCT);
  }
  return 0;
}

// The shattered effect: the tabled value at the baseline weight, changed by CAPMULT of itself
// per unit of CAPRATIO above or below 1. Cap 1 has none from 50 degrees on, cap 2 from 65.
float shattered_cap_effect(const CoefficientTables& tables, const RunParameters& p,
                           const CoveringCell& cell, float CAPRATIO) {
  const bool cap1 = p.CAPNUM == 1;
  if (!(p.OB < (cap1 ? 50 : 65))) return 0;
  const ShatteredTable& table = cap1 ? tables.SHAT1TAB : tables.SHAT2TAB;
  return static_cast<float>((wide(p.CAPMULT) * (wide(CAPRATIO) - 1.0) + 1.0) *
                            lookup_shattered(table, cell) * p.SHATMULT);
}

void apply_ap_cap(const CoefficientTables& tables, RunParameters& p, const CoveringCell& cell,
                  ModelResults& results) {
  if (p.CAPPCT == 0) return;
  const float CAPRATIO = static_cast<float>(wide(p.CAPPCT) / p.CAPBASEPCT);
  if (p.TD < p.TSHATOB) {
    p.CAPSHAT = 0;
    results.CAPEFFECT = intact_cap_effect(tables, p);
  } else {
    p.CAPSHAT = 1;
    results.CAPEFFECT = shattered_cap_effect(tables, p, cell, CAPRATIO);
  }
}

}  // namespace

void compute_covering_effects(const CoefficientTables& tables, RunParameters& params,
                              ModelResults& results) {
  results.HOODEFFECT = 0;
  results.CAPEFFECT = 0;
  results.WSEFFECT = 0;
  params.CAPSHAT = 0;
  // The obliquity row is worked out in every run: the shattered cap reads it too.
  CoveringCell cell = find_covering_cell(tables, params.TD, params.OB, false);
  if (params.HOODPCT != 0 || params.WSPCT != 0) {
    if (!apply_hood_and_windscreen(tables, params, cell, results)) return;
  }
  apply_ap_cap(tables, params, cell, results);
}

}  // namespace nbl
