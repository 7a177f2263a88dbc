// The title banner: the scope of the calculation, shown once at start-up.
#include "screens/screens.h"

namespace nbl {

// Printed on the cleared screen right after start-up.
const ScreenLines& title_banner() {
  static const ScreenLines lines = {
      " NAVY BALLISTIC LIMIT, ENERGY, EXIT ANGLE, & REMAINING VELOCITY FOR PROJECTILES",
      " SIMILAR TO WWII U.S. ARMY 15-LB 76MM (3-INCH) M79 AP SHOT WITH A TANGENT OGIVE",
      " NOSE WITH 1.667-CALIBER (M79=5 INCH) ARC RADIUS ('CRH')(IN-BETWEEN WWI & WWII)",
      "  WITH THE OPTION OF AN ARMOR-PIERCING CAP OR A HOOD AND/OR A WINDSCREEN ADDED",
      "VS WWII U.S. NAVY CLASS 'B' ARMOR OR S.T.S. OF 115,000 P.S.I. TENSILE STRENGTH.",
      " THIS ARMOR IS ABOUT 225 BRINELL (A SOFT FORM OF ROLLED HOMOGENEOUS TANK ARMOR)",
      "AND IT HAS A PLATE QUALITY FACTOR OF 1.00 & A PERCENT ELONGATION OF 25% (BEST).",
  };
  return lines;
}

}  // namespace nbl
