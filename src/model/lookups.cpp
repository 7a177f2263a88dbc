// Lookups in the coefficient tables. Every interpolation goes through one bracketing routine
// and one interpolation expression, so that all tables round alike.
#include "model/lookups.h"

#include <cmath>

#include "model/arithmetic.h"
#include "model/library_maths.h"

namespace nbl {

namespace {

// The cell of an evenly spaced table that holds an argument.
struct Bracket {
  int cell;      // index of the lower breakpoint
  float weight;  // fraction of the step that the argument has passed
};

// The fraction of the cell's width that x has passed beyond the lower breakpoint.
float weight_in_cell(double x, double lower, double width) {
  return static_cast<float>((x - lower) / width);
}

// cell = INT(x / step), held between 0 and last_cell so that cell + 1 stays in the table; an
// argument past either end (or not a number) extrapolates from the end cell instead.
Bracket bracket(double x, double step, int last_cell) {
  double cell = std::floor(x / step);
  if (!(cell >= 0)) cell = 0;
  if (cell > last_cell) cell = last_cell;
  const int index = static_cast<int>(cell);
  return {index, weight_in_cell(x, step * index, step)};
}

// Order fixed: lower + (upper - lower) * weight; other forms differ in the last digit.
float interpolate(float lower, float upper, float weight) {
  return static_cast<float>(wide(lower) + (wide(upper) - lower) * weight);
}

int clamp_index(int index, int last) { return index < 0 ? 0 : (index > last ? last : index); }

// A row index held as a float, brought into 0..last without converting a value out of range.
int float_to_index(float row, int last) {
  if (!(row >= 0)) return 0;
  if (row > static_cast<float>(last)) return last;
  return static_cast<int>(row);
}

// The half-sine correction of a band at the plate's T/D; 1 for a band without one.
float band_correction(const ThicknessBand& band, float T, float D) {
  float s = 0;
  if (band.BUMPAMP != 0) {
    const float angle = static_cast<float>(wide(band.BUMPRATE) * T / D - band.BUMPSHIFT);
    s = static_cast<float>(maths::sin(angle / kDegreesPerRadian));
    // Negative only through rounding right at the band's lower limit.
    if (s < 0) s = 0;
  }
  return static_cast<float>(1.0 + wide(band.BUMPAMP) * s);
}

// Below 45 degrees the coefficient depends on the obliquity alone.
float low_obliquity_coef(const CoefficientTables& tables, float OB) {
  const Bracket r = bracket(OB, single(2.5f), kLowObliquityRows - 2);
  return interpolate(tables.OBLOW[r.cell], tables.OBLOW[r.cell + 1], r.weight);
}

// From 45 degrees on: bilinear in T/D rows and obliquity columns, T/D first.
float high_obliquity_coef(const CoefficientTables& tables, float OB, const Bracket& row) {
  const Bracket K = bracket(wide(OB) - 45.0, single(2.5f), kHighObliquityCols - 2);
  const auto& lower = tables.OBHIGH[row.cell];
  const auto& upper = tables.OBHIGH[row.cell + 1];
  const float v_K = interpolate(lower[K.cell], upper[K.cell], row.weight);
  const float v_K1 = interpolate(lower[K.cell + 1], upper[K.cell + 1], row.weight);
  return interpolate(v_K, v_K1, K.weight);
}

// The T/D column: the first breakpoint at or above TD, and column 16 alone from 2.5 calibres
// on (the search also gives 16 for every TD above 1.5).
void find_covering_column(const CoefficientTables& tables, float TD, CoveringCell& cell) {
  const auto& COVTD = tables.COVTD;
  int column = kCoveringCols - 1;
  if (!(TD >= single(2.5f))) {
    column = 0;
    while (column < kCoveringCols - 1 && !(COVTD[column] >= TD)) ++column;
  }
  cell.COVCOL = column;
  cell.COVCOLW = 0;
  if (column != 0 && column != kCoveringCols - 1) {
    cell.COVCOLW = weight_in_cell(TD, COVTD[column - 1], wide(COVTD[column]) - COVTD[column - 1]);
  }
}

}  // namespace

BandLookup lookup_band(const CoefficientTables& tables, float TDRAW, float T, float D) {
  // Step selection: a TDRAW equal to a band's limit stays in that band.
  int b = 1;
  while (b < kBandCount && tables.TDBANDS[b - 1].TDTOP < TDRAW) ++b;
  const ThicknessBand& band = tables.TDBANDS[b - 1];
  return {b, band.BANDCOEF, band.BANDEXP, band_correction(band, T, D)};
}

ObliquityLookup lookup_obliquity(const CoefficientTables& tables, float OB, float TDRAW,
                                 float COSOB) {
  ObliquityLookup result;
  if (OB < 45) {
    result.OBCOEF = low_obliquity_coef(tables, OB);
  } else {
    // Plates of 0.899 calibre or more are all read at 0.899, 98 % of the way to row 18.
    const float t = TDRAW > single(0.899f) ? 0.899f : TDRAW;
    const Bracket row = bracket(t, single(0.05f), kHighObliquityRows - 2);
    result.TDROW = static_cast<float>(row.cell);
    result.TDWEIGHT = row.weight;
    result.OBCOEF = high_obliquity_coef(tables, OB, row);
  }
  result.OBFACTOR = static_cast<float>(wide(result.OBCOEF) / COSOB);
  return result;
}

float lookup_peak(const CoefficientTables& tables, float TDROW, float TDWEIGHT) {
  const int row = float_to_index(TDROW, kPeakRows - 2);
  return interpolate(tables.OBPEAK[row], tables.OBPEAK[row + 1], TDWEIGHT);
}

CoveringCell find_covering_cell(const CoefficientTables& tables, float TD, float OB,
                                bool with_column) {
  CoveringCell cell;
  const Bracket row = bracket(OB, single(5.0f), kCoveringRows - 2);
  cell.COVROW = row.cell;
  cell.COVROWW = row.weight;
  if (with_column) find_covering_column(tables, TD, cell);
  return cell;
}

float lookup_covering_column(const CoveringTable& table, const CoveringCell& cell, int column) {
  const int c = clamp_index(column, kCoveringCols - 1);
  const int j = clamp_index(cell.COVROW, kCoveringRows - 2);
  return interpolate(table[j][c], table[j + 1][c], cell.COVROWW);
}

float lookup_covering(const CoveringTable& table, const CoveringCell& cell) {
  const int column = clamp_index(cell.COVCOL, kCoveringCols - 1);
  if (column == 0 || column == kCoveringCols - 1) {
    return lookup_covering_column(table, cell, column);
  }
  // Obliquity first in each of the two columns, then across them.
  const float a = lookup_covering_column(table, cell, column - 1);
  const float b = lookup_covering_column(table, cell, column);
  return interpolate(a, b, cell.COVCOLW);
}

float lookup_intact(const CoefficientTables& tables, float OB) {
  const Bracket k = bracket(wide(OB) - 40.0, single(2.5f), kIntactRows - 2);
  return interpolate(tables.INTACTTAB[k.cell], tables.INTACTTAB[k.cell + 1], k.weight);
}

float lookup_shattered(const ShatteredTable& table, const CoveringCell& cell) {
  const int j = clamp_index(cell.COVROW, kCoveringRows - 2);
  return interpolate(table[j], table[j + 1], cell.COVROWW);
}

float lookup_edge_minimum(float OB, float EDGETMULT, float PE) {
  const auto& EDGEMIN = edge_minimum_table();
  const double step = kEdgeMinimumStep;
  const Bracket r = bracket(wide(OB) - kEdgeMinimumFirstOB, step, kEdgeMinimumRows - 2);
  // The cell's line runs back from its upper end A: (B - C)(A - OB)/5 + C, with B and C the
  // minimums at A - 5 and A, and stays in double through the scaling. Order fixed: the shared
  // interpolation, stored as a float before the scaling, differs in the last digit.
  const double B = EDGEMIN[r.cell];
  const double C = EDGEMIN[r.cell + 1];
  const double A = kEdgeMinimumFirstOB + step * (r.cell + 1);
  const double line = (B - C) * (A - OB) / step + C;
  return static_cast<float>(line * EDGETMULT * PE / 25);
}

}  // namespace nbl
