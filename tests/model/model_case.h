// Run parameters for a model test case: start-up values, the case's entries, and the values the
// dialog derives from them, worked out the way the dialog works them out.
#pragma once

#include <cmath>

#include "model/coefficient_tables.h"
#include "model/rounding.h"
#include "model/run_parameters.h"

namespace nbl::test {

inline CoefficientTables filled_tables() {
  CoefficientTables tables;
  fill_thickness_and_covering_tables(tables);
  fill_obliquity_tables(tables);
  return tables;
}

// WD3, SCALEFAC, TD, TDRAW, OBRAD, COSOB and COSOB2 from D, WT, T and OB.
inline void derive_plate_values(RunParameters& p) {
  const double d = p.D;
  p.WD3 = static_cast<float>(static_cast<double>(p.WT) / (d * d * d));
  const float ratio = static_cast<float>(d / 3.0);
  p.SCALEFAC = static_cast<float>(
      std::sqrt(1.0 - static_cast<double>(0.04f) * std::log(static_cast<double>(ratio))));
  p.TD = R(static_cast<float>(static_cast<double>(p.T) / p.D), 1000);
  p.OBRAD = static_cast<float>(static_cast<double>(p.OB) * 3.1415927 / 180);
  p.COSOB = static_cast<float>(std::cos(static_cast<double>(p.OBRAD)));
  p.COSOB2 = static_cast<float>(static_cast<double>(p.COSOB) * p.COSOB);
  p.TDRAW = static_cast<float>(static_cast<double>(p.T) / p.D);
}

// A projectile without coverings against a plate; PENWT is the full weight.
inline RunParameters plate_case(float D, float WT, float T, float OB, float QUAL = 1,
                                float PE = 25) {
  RunParameters p;
  set_startup_values(p);
  p.D = D;
  p.WT = WT;
  p.T = T;
  p.OB = OB;
  p.QUAL = QUAL;
  p.PE = PE;
  derive_plate_values(p);
  p.PENWT = p.WT;
  return p;
}

// The shatter thickness of the Mk 35 MOD 5 cap at the obliquity, calibres.
inline float mk35_shatter_thickness(float OB) {
  const double ob = OB;
  double thickness = 0.42f;
  if (OB <= 65 && OB > 55) {
    thickness = static_cast<double>(0.44f) - (static_cast<double>(0.002f) * ob - 0.11f);
  } else if (OB <= 55) {
    thickness = static_cast<double>(0.66f) - static_cast<double>(0.004f) * ob;
  }
  return R(static_cast<float>(thickness), 1000);
}

// An AP cap with the cap's own TSHAT (start-up 0.66), TDECAP and multipliers already in p:
// CAPBASEPCT, DECAPPED and TSHATOB as the cap dialog works them out.
inline void add_cap(RunParameters& p, float CAPPCT, float CAPNUM, float CAPMULT = 0.6f) {
  p.HOODPCT = 0;
  p.CAPPCT = CAPPCT;
  p.CAPNUM = CAPNUM;
  p.CAPMULT = CAPMULT;
  p.SOFTCAP = CAPMULT == 0.5f ? 1 : 0;
  p.CAPBASEPCT = CAPNUM == 2 ? p.CAP2BASEPCT : p.CAP1BASEPCT;
  p.DECAPPED = p.TD >= p.TDECAP ? 1 : 0;
  const double K = static_cast<float>(1000 / static_cast<double>(0.66f));
  p.TSHATOB = round_to(K * p.TSHAT * mk35_shatter_thickness(p.OB), 1000);
  if (p.TD >= p.TSHATOB) p.DECAPPED = 1;
}

// The cap edge effect allowed at the drop and thickness multiplier in p: TEDGE and EDGEHIT.
inline void allow_edge_effect(RunParameters& p) {
  p.EDGEOK = 1;
  p.EDGEHIT = 0;
  if (p.OB < 50) return;
  // Minimum thickness B at A - 5 degrees and C at A degrees, for OB above the first column.
  struct Row {
    float above, A, B, C;
  };
  const Row rows[] = {{75, 80, 0.125f, 0.106f},
                      {70, 75, 0.15f, 0.125f},
                      {65, 70, 0.185f, 0.15f},
                      {60, 65, 0.25f, 0.185f},
                      {55, 60, 0.35f, 0.25f}};
  Row row = {50, 55, 0.5f, 0.35f};
  for (const Row& candidate : rows) {
    if (p.OB > candidate.above) {
      row = candidate;
      break;
    }
  }
  const double line =
      (static_cast<double>(row.B) - row.C) * (static_cast<double>(row.A) - p.OB) / 5 + row.C;
  p.TEDGE = static_cast<float>(line * p.EDGETMULT * p.PE / 25);
  p.EDGEHIT = p.TD >= p.TEDGE ? 1 : 0;
}

// PENWT and the destroyed flags, last step of the dialog.
inline void set_penetrator_weight(RunParameters& p) {
  p.PENWT = p.WT;
  p.WSDESTROYED = 0;
  p.HOODDESTROYED = 0;
  auto remaining = [&p](double stripped) {
    return round_to((1 - stripped / 100) * 1000 * p.WT, 1000);
  };
  if (p.CAPPCT > 0 && p.TD >= p.TSHATOB) {
    p.PENWT = remaining(static_cast<double>(p.CAPPCT) + p.WSPCT);
    p.WSDESTROYED = 1;
  } else if (p.TD >= 0.1f && p.HOODPCT > 0) {
    p.PENWT = remaining(static_cast<double>(p.HOODPCT) + p.WSPCT);
    p.HOODDESTROYED = 1;
    p.WSDESTROYED = 1;
  } else if (p.TD >= 0.03f && p.WSPCT > 0) {
    p.PENWT = remaining(p.WSPCT);
    p.WSDESTROYED = 1;
  }
}

}  // namespace nbl::test
