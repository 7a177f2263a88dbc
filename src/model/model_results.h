// What the penetration model computes for one run, and the penetration-mode
// code and KE density derived from it before the results page.
#pragma once

namespace nbl {

struct ModelResults {
  // Bare-nosed M79 NBL and what its obliquity lookup leaves for the nose-first
  // limit.
  float NBLM79RAW = 0;  // ft/sec, unrounded
  float OBCOEF = 0;
  float TDROW = 0;
  float TDWEIGHT = 0;

  // Nose-covering effects, fractional NBL increases.
  float WSEFFECT = 0;
  float HOODEFFECT = 0;
  float CAPEFFECT = 0;

  // True NBL and nose-first limit.
  float NBLBASE = 0;
  float NBLTRUERAW = 0;
  float NBLM79 = 0;   // whole ft/sec
  float NBLTRUE = 0;  // whole ft/sec
  float NBLNFRAW = 0;
  float NBLNF = 0;  // whole ft/sec; not worked out with a user NBL
  float PEAKCOEF = 0;
  float BLENDCOEF = 0;

  // Penetration mode (0, -1, -2 or 1) and KE density, whole ft-lbs/in^3.
  float PENMODE = 0;
  float KEDENSITY = 0;
  float KENORMAL = 0;
};

}  // namespace nbl
