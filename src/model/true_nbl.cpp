// The true NBL with every nose-covering effect, the whole-number NBL values, and for thin
// plates at high obliquity the nose-first NBL above which the shot no longer goes through base
// first.
#include "model/arithmetic.h"
#include "model/lookups.h"
#include "model/model.h"
#include "model/rounding.h"

namespace nbl {

namespace {

// The effects add to 1 in this order; the edge effect enters as a percentage.
float true_nbl(const RunParameters& p, const ModelResults& r, float NBLBASE) {
  const double sum =
      1.0 + r.CAPEFFECT + r.HOODEFFECT + r.WSEFFECT + wide(p.EDGEHIT) * p.EDGEDROP / 100.0;
  return static_cast<float>(sum * NBLBASE);
}

// Thin plates at high obliquity, by the actual T/D; thinner plates need the higher obliquity.
bool in_base_first_zone(const RunParameters& p) {
  const bool medium = p.TDRAW > single(0.1f) && p.TDRAW < single(0.25f) && p.OB > 65;
  const bool thin = p.TDRAW <= single(0.1f) && p.OB > 67.5;
  return medium || thin;
}

// The coefficient runs from the peak for the thinnest plates to the run's own at 0.25 calibre,
// and scales the complete true NBL.
void compute_nose_first_in_zone(const CoefficientTables& tables, const RunParameters& p,
                                ModelResults& r) {
  r.PEAKCOEF = lookup_peak(tables, r.TDROW, r.TDWEIGHT);
  r.BLENDCOEF = static_cast<float>(wide(r.PEAKCOEF) -
                                   (wide(r.PEAKCOEF) - r.OBCOEF) * p.TDRAW / single(0.25f));
  r.NBLNFRAW = static_cast<float>(wide(r.BLENDCOEF) * r.NBLTRUERAW / r.OBCOEF);
  r.NBLNF = R(r.NBLNFRAW, 1);
}

}  // namespace

void compute_true_nbl(const CoefficientTables& tables, const RunParameters& params,
                      ModelResults& results) {
  // A user NBL replaces the M79 baseline; the covering effects still apply to it.
  results.NBLBASE = params.USERNBL > 0 ? params.USERNBL : results.NBLM79RAW;
  results.NBLTRUERAW = true_nbl(params, results, results.NBLBASE);
  results.NBLM79 = R(results.NBLM79RAW, 1);
  results.NBLTRUE = R(results.NBLTRUERAW, 1);
  // A user NBL is always taken as nose-first: no nose-first limit is worked out.
  if (params.USERNBL > 0) return;
  if (in_base_first_zone(params)) {
    compute_nose_first_in_zone(tables, params, results);
  } else {
    results.NBLNFRAW = results.NBLTRUERAW;
    results.NBLNF = results.NBLTRUE;
  }
}

}  // namespace nbl
