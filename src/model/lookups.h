// Lookups in the coefficient tables: the thickness band by step selection, and the obliquity,
// peak, covering, intact-cap and shattered-cap values by linear or bilinear interpolation.
#pragma once

#include "model/coefficient_tables.h"

namespace nbl {

// The thickness band that holds TDRAW and its half-sine correction factor.
struct BandLookup {
  int BAND = 1;  // 1 to 11
  float BANDCOEF = 0;
  float BANDEXP = 0;
  float BANDCORR = 1;
};

// The obliquity coefficient; TDROW and TDWEIGHT only from 45 degrees on (0 below).
struct ObliquityLookup {
  float OBCOEF = 0;
  float OBFACTOR = 0;  // OBCOEF / COSOB
  float TDROW = 0;     // T/D row of OBHIGH, 0 to 17
  float TDWEIGHT = 0;  // weight toward row TDROW + 1
};

// A cell of the covering tables: the 5-degree obliquity row, and when asked for, the T/D column.
struct CoveringCell {
  int COVROW = 0;     // 0 to 15
  float COVROWW = 0;  // weight toward row COVROW + 1
  int COVCOL = 0;     // 0 to 16; 0 and 16 are read alone
  float COVCOLW = 0;  // weight from column COVCOL - 1 toward COVCOL
};

// The covering column of T/D 0.03, where a windscreen damaged by a thinner plate is read.
constexpr int kThinPlateWindscreenColumn = 1;

BandLookup lookup_band(const CoefficientTables& tables, float TDRAW, float T, float D);

ObliquityLookup lookup_obliquity(const CoefficientTables& tables, float OB, float TDRAW,
                                 float COSOB);

// The peak coefficient at the T/D row and weight of the same run's obliquity lookup.
float lookup_peak(const CoefficientTables& tables, float TDROW, float TDWEIGHT);

CoveringCell find_covering_cell(const CoefficientTables& tables, float TD, float OB,
                                bool with_column);

// HOODTAB or WSTAB at the cell: bilinear, or in obliquity alone in column 0 or 16.
float lookup_covering(const CoveringTable& table, const CoveringCell& cell);

// HOODTAB or WSTAB in one fixed column, interpolated in obliquity alone.
float lookup_covering_column(const CoveringTable& table, const CoveringCell& cell, int column);

// INTACTTAB at the obliquity; meant for 40 to 75 degrees.
float lookup_intact(const CoefficientTables& tables, float OB);

// SHAT1TAB or SHAT2TAB at the cell's obliquity row.
float lookup_shattered(const ShatteredTable& table, const CoveringCell& cell);

// TEDGE: EDGEMIN at the obliquity, scaled by EDGETMULT and by PE over 25 and not rounded; meant
// for 50 degrees and up.
float lookup_edge_minimum(float OB, float EDGETMULT, float PE);

}  // namespace nbl
