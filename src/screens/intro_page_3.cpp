// Introduction page 3: the two selectable AP caps and the cap hardness classes.
#include "screens/screens.h"

namespace nbl {

// Printed on a cleared screen.
const ScreenLines& intro_page_3() {
  // The figures are plain text and not taken from constants, so they must be kept in step by hand.
  // The 0.0805 caliber of cap 1 is also the thickness from which the results page calls a hood
  // separated, and the cap numbers match the ones that page prints. In inches, 0.0805 caliber is
  // 0.483 on a 6-inch shell. The hardness classes meet at 350 Brinell, which itself still counts
  // as tough.
  static const ScreenLines lines = {
      "AP Cap portion of program has two selectable caps (different at oblique hits):",
      "CAP #1: The thick (20% of shell weight), hard (515 Brinell) cap of the US Navy",
      "        6-in Mark 35 MOD 5 AP projectile.  Type 1 cap: knocked off by a",
      "        plate of 0.0805 caliber or more.  The projectile weighs 130 lbs and",
      "        has a blunt oval nose and a medium 2.9% windscreen.  Shattered cap",
      "        effect below 50 degrees obliquity.  Intact cap effect at 40 to 75",
      "        degrees obliquity from the dislodged, tilted cap (nose height at",
      "        most 0.866 caliber).  Only a small notch in the upper edge of the",
      "        cap for the windscreen threads.",
      "",
      "CAP #2: The average (13.9% of shell weight), hard (494 Brinell) cap of the US",
      "        Army 76mm M62 APC projectile.  Type 2 cap: knocked off by a plate",
      "        of 0.1605 caliber or more.  The projectile weighs 15.44 lbs and has",
      "        a blunt point nose and a short 2.5% windscreen.  Shattered cap",
      "        effect below 65 degrees obliquity.  No intact cap effect (nose",
      "        height over 0.866 caliber).  A deep notch in the upper edge of the",
      "        cap for the windscreen threads.",
      "NOTE: The nose-height value for the intact cap effect is ignored; you select it.",
      "",
      "A \"hard\" cap has a face hardness above 350 Brinell.  Hard caps break; they do",
      "not bend: a hard cap that fails on the plate face shatters into pieces instead",
      "of deforming.",
      "",
      "A \"tough\" cap is up to 350 Brinell but acts mostly like a ductile \"soft\" cap,",
      "though it still works up to at least 30 degrees obliquity.  Thin-faced hard",
      "caps, nickel-alloy caps and caps held on by extra-strong, high-temperature",
      "solder are all grouped here as tough caps.  A soft cap is of mild steel; a",
      "tough cap is of alloy steel with up to 25% nickel.  Most navies used soft or",
      "tough caps on their AP shells up to the end of WWI, and some navies went on",
      "using tough caps or thin-faced hard caps on some of their shells after WWI,",
      "while others changed over to hard caps like caps #1 and #2 above.",
      "",
      "Cap weight:  For each 1% change in cap weight, the shattered cap effect",
      "changes by 0.5% for a soft or tough cap, by 0.6% for a standard hard cap,",
      "and by 0.75% for an extra-hard (600 Brinell and up) or deeply notched hard",
      "cap.  These are the CAPMULT values 0.5, 0.6 and 0.75 of the AP cap inputs.",
  };
  // The weight rule above, worked for a cap share that changes by 4%: the shattered cap effect
  // changes by 2% with CAPMULT 0.5, by 2.4% with 0.6 and by 3% with 0.75. Callers share this one
  // static object, which is why it is handed out as const.
  return lines;
}

}  // namespace nbl
