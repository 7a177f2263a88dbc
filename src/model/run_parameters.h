// The run parameters: every input, every value derived from the inputs in the
// dialog, the cap and covering flags and the penetrator weight. One record that
// lives for the whole program and is never cleared between runs.
#pragma once

namespace nbl {

struct RunParameters {
  // Projectile and plate inputs and their derived values.
  float QUAL = 0;      // plate quality factor T(STS)/T(PLATE)
  float PE = 0;        // percent elongation of the armour metal, percent
  float VS = 0;        // striking velocity, ft/sec
  float D = 0;         // projectile diameter, inches
  float T = 0;         // plate thickness, inches
  float WT = 0;        // projectile full weight, pounds
  float OB = 0;        // obliquity, degrees (0 = at right angles to the face)
  float WD3 = 0;       // WT / D^3, lb per cubic inch
  float SCALEFAC = 0;  // default size scaling factor
  float TD = 0;        // T/D rounded to 3 decimals, calibres
  float TDRAW = 0;     // T/D not rounded, calibres
  float OBRAD = 0;     // obliquity, radians
  float COSOB = 0;     // cosine of the obliquity
  float COSOB2 = 0;    // COSOB squared

  // Reference weights of the coverings, percent of the projectile weight.
  float CAP1BASEPCT = 0;
  float CAP2BASEPCT = 0;
  float HOODBASEPCT = 0;
  float WSBASEPCT = 0;

  // Windscreen and hood.
  float WSPCT = 0;    // windscreen percent weight; 0 = none
  float WSMULT = 0;   // windscreen effects multiplier
  float HOODPCT = 0;  // hood percent weight; 0 = none

  // AP cap.
  float CAPPCT = 0;      // AP cap percent weight; 0 = none
  float CAPNUM = 0;      // 1 or 2; 0 = none chosen
  float CAPBASEPCT = 0;  // reference percent weight of the selected cap
  float SOFTCAP = 0;     // 1 = soft/tough cap
  float CAPMULT = 0;     // shattered-cap weight-change multiplier
  float TDECAP = 0;      // decapping plate thickness, calibres
  float DECAPPED = 0;    // 1 = cap knocked off the nose
  float CAPSHAT = 0;     // 1 = cap shattered on the plate face
  float SHATMULT = 0;    // shattered AP cap effects multiplier
  float TSHAT = 0;       // cap shatter plate thickness at normal, calibres
  float TSHATOB = 0;     // cap shatter plate thickness at the obliquity
  float INTACTOK = 0;    // 1 = intact cap effect allowed
  float INTMULT = 0;     // intact AP cap effects multiplier

  // Cap edge effect.
  float EDGEDROP = 0;      // % NBL change when the edge effect occurs
  float EDGEOK = 0;        // 1 = edge effect allowed
  float EDGEHIT = 0;       // 1 = edge effect occurs in this run
  float EDGETMULT = 0;     // minimum thickness multiplier
  float TEDGE = 0;         // minimum plate thickness at the obliquity, calibres
  float EDGEDROPUSED = 0;  // % NBL drop used on the results page

  // Baseline NBL, velocity and what goes through the plate.
  float USERNBL = 0;        // bare-nosed NBL from another source; 0 = none
  float PENWT = 0;          // penetrator weight above the NBL, lb
  float WSDESTROYED = 0;    // 1 = windscreen destroyed on the plate face
  float HOODDESTROYED = 0;  // 1 = hood destroyed on the plate face

  float ANSWER = 0;  // answer of the last Y/N question: 1 yes, 0 no
};

// The start-up value of every field that has one, in the order the driver sets them; every other
// field starts at 0. This is the one definition: a refused entry puts its field's value from here
// back, and the cap reset and the edge restore take theirs from here.
constexpr RunParameters startup_parameters() {
  RunParameters p{};
  p.QUAL = 1;
  p.PE = 25;
  p.VS = 1500;
  p.D = 3;
  p.T = 3;
  p.WT = 15;
  p.OB = 0;
  p.CAP1BASEPCT = 20;
  p.CAP2BASEPCT = 13.9f;
  p.HOODBASEPCT = 5.2f;
  p.WSBASEPCT = 5.1f;
  p.SHATMULT = 1;
  p.INTMULT = 1;
  p.SOFTCAP = 0;
  p.CAPSHAT = 0;
  p.CAPNUM = 0;
  p.TSHAT = 0.66f;
  p.WSMULT = 1;
  p.EDGEDROP = -12;
  p.EDGEOK = 0;
  p.EDGEHIT = 0;
  p.CAPMULT = 0.6f;
  p.TDECAP = 0.0805f;
  p.DECAPPED = 0;
  p.EDGETMULT = 1;
  p.CAPBASEPCT = p.CAP1BASEPCT;  // no cap chosen yet: cap 1's reference weight
  return p;
}

inline constexpr RunParameters kStartupParameters = startup_parameters();

inline void set_startup_values(RunParameters& p) { p = kStartupParameters; }

}  // namespace nbl
