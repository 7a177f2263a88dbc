// The ten constant tables of the penetration model and the two routines that fill them once at
// start-up; the lookups are their only readers.
#pragma once

#include <array>

namespace nbl {

// One thickness band of the bare-nosed NBL: a power law of T/D with an optional half-sine
// correction over the band.
struct ThicknessBand {
  float TDTOP;      // upper limit of the band, included in it, calibres
  float BANDCOEF;   // coefficient of the power law, ft/sec
  float BANDEXP;    // exponent of the plate thickness in calibres
  float BUMPAMP;    // amplitude of the half-sine correction, fraction of the NBL; 0 = none
  float BUMPRATE;   // rate of the correction angle, degrees per calibre
  float BUMPSHIFT;  // offset of the correction angle, degrees
};

constexpr int kBandCount = 11;          // bands 1 to 11
constexpr int kLowObliquityRows = 19;   // OBLOW: 0 to 45 degrees in 2.5-degree steps
constexpr int kHighObliquityRows = 19;  // OBHIGH rows: T/D 0 to 0.9 in 0.05-calibre steps
constexpr int kHighObliquityCols = 15;  // OBHIGH columns: 45 to 80 degrees in 2.5-degree steps
constexpr int kPeakRows = 6;            // OBPEAK: T/D 0 to 0.25 in 0.05-calibre steps
constexpr int kCoveringRows = 17;       // covering tables: 0 to 80 degrees in 5-degree steps
constexpr int kCoveringCols = 17;       // covering tables: the 17 T/D breakpoints of COVTD
constexpr int kIntactRows = 16;         // INTACTTAB: 40 to 77.5 degrees in 2.5-degree steps

// HOODTAB and WSTAB: [obliquity row j][T/D column i].
using CoveringTable = std::array<std::array<float, kCoveringCols>, kCoveringRows>;
// SHAT1TAB and SHAT2TAB: by obliquity row j, 0 to 80 degrees in 5-degree steps.
using ShatteredTable = std::array<float, kCoveringRows>;

struct CoefficientTables {
  std::array<ThicknessBand, kBandCount> TDBANDS{};  // band b is TDBANDS[b - 1]
  std::array<float, kLowObliquityRows> OBLOW{};     // obliquity coefficient below 45 degrees
  // Obliquity coefficient from 45 degrees on: [T/D row L][obliquity column K].
  std::array<std::array<float, kHighObliquityCols>, kHighObliquityRows> OBHIGH{};
  std::array<float, kPeakRows> OBPEAK{};       // largest coefficient of OBHIGH rows 0 to 5
  std::array<float, kCoveringCols> COVTD{};    // T/D breakpoints of the covering tables
  CoveringTable HOODTAB{};                     // NBL increase of a 5.2 % hood
  CoveringTable WSTAB{};                       // NBL increase of a 5.1 % windscreen
  std::array<float, kIntactRows> INTACTTAB{};  // NBL increase of an intact, tilted AP cap
  ShatteredTable SHAT1TAB{};                   // NBL increase of shattered cap 1 (Mk 35 MOD 5)
  ShatteredTable SHAT2TAB{};                   // NBL increase of shattered cap 2 (M62)
};

// EDGEMIN: the least plate thickness, calibres, on which the cap edge effect occurs, at 50 to 80
// degrees in 5-degree steps (0.5 at 50 down to 0.106 at 80). The dialog reads it, and the
// dialog holds no filled tables, so it is constant data rather than a member of the record
// above; lookup_edge_minimum is its only reader.
constexpr int kEdgeMinimumRows = 7;
constexpr float kEdgeMinimumFirstOB = 50;  // no edge effect below this obliquity, degrees
constexpr float kEdgeMinimumStep = 5;      // degrees
const std::array<float, kEdgeMinimumRows>& edge_minimum_table();

// Fills TDBANDS, COVTD, INTACTTAB, SHAT1TAB, SHAT2TAB, HOODTAB and WSTAB.
void fill_thickness_and_covering_tables(CoefficientTables& tables);

// Fills OBLOW, OBHIGH and OBPEAK.
void fill_obliquity_tables(CoefficientTables& tables);

}  // namespace nbl
