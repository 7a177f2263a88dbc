// Introduction page 2: the nose coverings (AP cap, windscreen and hood).
#include "screens/screens.h"

namespace nbl {

// Printed on a cleared screen.
const ScreenLines& intro_page_2() {
  // Keep the comma after every string: without it the compiler joins two neighbouring literals
  // into one overlong line and reports nothing. The empty strings are the blank lines between
  // paragraphs. Sentences run on from one string to the next, so rewording one usually means
  // wrapping the rest of its paragraph again. The percentages are shares of the full projectile
  // weight: 5.2% of 105 lbs is a hood of about 5.5 lbs, and the 5.1% windscreen weighs about 5.4
  // lbs.
  static const ScreenLines lines = {
      "**>>AP Cap is a solid steel crash helmet which covers at least the upper part",
      "of the nose and keeps the nose from shattering under the shock of impact: it",
      "spreads the impact load over the nose and supports the point while the nose",
      "starts into the plate.  The first caps were soft and deformable; later caps",
      "were hardened so that they punch a pit into the plate face before the nose",
      "itself arrives.  Caps were first meant for use against face-hardened armor,",
      "but later they proved useful against homogeneous tank armor at high striking",
      "velocities as well.  Against sloped armor, however, caps became less useful",
      "and could even reduce penetration: a cap absorbs energy as it is destroyed,",
      "and its blunt shape is not the best one for making a hole in the plate.",
      "Whether a cap is worth fitting is therefore a trade-off between its gains",
      "and its losses.",
      "",
      "**>>Windscreen is a thin steel nose cone for streamlining and longer range,",
      "screwed or crimped onto the lower nose, the hood or the AP cap.  Widely used",
      "after WWI in several variations, usually to hold a dye bag.",
      "",
      "**>>Hood is a thin mild steel nose covering shaped like an AP cap and soldered",
      "on like one.  It was used only to provide a thick threaded ring at the lower",
      "nose for the windscreen on uncapped, base-fuzed Common and Semi-Armor-Piercing",
      "(SAP) HE shells.",
      "",
      "**>>Hood & windscreen logic is based on the US Navy 6-inch Mark 27 MOD 7 Special",
      "Common projectile of 105 lbs with a 5.2% hood and a very long 5.1% windscreen.",
      "",
      "**>>UPDATE: A projectile weighing under 1 lb may be entered to 5 decimal places.",
  };
  return lines;
}

}  // namespace nbl
