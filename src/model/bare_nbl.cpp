// The bare-nosed M79 NBL: a piecewise power law of the plate thickness in calibres, scaled by
// plate quality, weight per cubed diameter, obliquity, size and, for large shot against plate
// of poor elongation, an elongation factor.
#include <cmath>

#include "model/arithmetic.h"
#include "model/library_maths.h"
#include "model/lookups.h"
#include "model/model.h"

namespace nbl {

namespace {

// Order fixed: the power, over the root of WD3, then the four factors from left to right.
float power_law_nbl(const RunParameters& p, const BandLookup& band, float OBFACTOR) {
  const double power = maths::pow(wide(p.QUAL) * p.TDRAW, wide(band.BANDEXP));
  return static_cast<float>(power / std::sqrt(wide(p.WD3)) * band.BANDCOEF * band.BANDCORR *
                            OBFACTOR * p.SCALEFAC);
}

// Falls linearly with the diameter from 1 at 8 inches to the root of PE/25 at 16 inches.
float elongation_factor(const RunParameters& p) {
  return static_cast<float>(1.0 - (1.0 - std::sqrt(wide(p.PE) / 25.0)) * (wide(p.D) - 8.0) / 8.0);
}

}  // namespace

void compute_bare_nbl(const CoefficientTables& tables, const RunParameters& params,
                      ModelResults& results) {
  const ObliquityLookup obliquity = lookup_obliquity(tables, params.OB, params.TDRAW, params.COSOB);
  const BandLookup band = lookup_band(tables, params.TDRAW, params.T, params.D);
  float NBLM79RAW = power_law_nbl(params, band, obliquity.OBFACTOR);
  // Both tests strict: PE 25 or a diameter of exactly 8 inches leaves the value unchanged.
  if (params.PE < 25 && params.D > 8) {
    const float PEFACTOR = elongation_factor(params);
    NBLM79RAW = static_cast<float>(wide(PEFACTOR) * NBLM79RAW);
  }
  results.NBLM79RAW = NBLM79RAW;
  results.OBCOEF = obliquity.OBCOEF;
  results.TDROW = obliquity.TDROW;
  results.TDWEIGHT = obliquity.TDWEIGHT;
}

}  // namespace nbl
