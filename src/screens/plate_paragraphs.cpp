// The paragraphs before the plate quality factor and percent elongation prompts.
#include "screens/screens.h"

namespace nbl {

// Before the plate quality factor prompt.
const ScreenLines& quality_factor_paragraph() {
  // By the formula in the text, a 10-inch plate that resists like 9 inches of STS has a factor of
  // 9 / 10 = 0.90. The first entry already fills 79 columns, so added words need a new entry.
  static const ScreenLines lines = {
      "PLATE QUALITY FACTOR = MULTIPLIER TO GIVE ACTUAL PLATE THICKNESS WITH SAME NAVY",
      "BALLISTIC LIMIT (LOWEST STRIKING VELOCITY AT WHICH THE PROJECTILE GOES ENTIRELY",
      "THROUGH) AS STANDARD NAVY STS/CLASS 'B' ARMOR UNDER THE SAME IMPACT CONDITIONS,",
      "ASSUMING NO PROJECTILE DAMAGE.  QUALITY FACTOR = T(STS)/T(PLATE).",
      "DEFAULT = 1.00 FOR STANDARD U.S. NAVY WWII STS/CLASS 'B' ARMOR.",
  };
  return lines;
}

// Before the percent elongation prompt.
const ScreenLines& elongation_paragraph() {
  // The 25% limit and default are plain words here, not taken from a constant, so a change to the
  // rule has to be repeated in this text. set_off() supplies the empty lines around the paragraph,
  // so the list has none at its ends.
  static const ScreenLines lines = {
      "PERCENT ELONGATION (PE) IS HOW MUCH A SAMPLE STRETCHED BEFORE SNAPPING IN TWO",
      "WHEN PULLED SLOWLY WITH INCREASING FORCE IN A TENSILE TESTING MACHINE.  PE IS A",
      "MEASURE OF RESILIENCE AS A HOLE WIDENS; A LOWER PE INCREASES SCALING EFFECTS.",
      "PE DECREASES THE NBL WITH INCREASING PROJECTILE SIZE ONLY FOR PROJECTILES OVER",
      "8 INCHES.  A PE OF 25% OR MORE HAS NO EFFECT (ONLY SMALL DEFAULT SCALING USED).",
      "DEFAULT = 25% (U.S. NAVY WWII STS/CLASS 'B' ARMOR), WHICH IS THE MAXIMUM USED.",
  };
  return lines;
}

}  // namespace nbl
