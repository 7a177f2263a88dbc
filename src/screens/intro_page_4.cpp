// Introduction page 4: true NBL, base-first penetration, exit angle, remaining velocity.
#include "screens/screens.h"

namespace nbl {

// Printed on a cleared screen; the any-key wait for the inputs follows it.
const ScreenLines& intro_page_4() {
  // Built on the first call and kept until the program ends. ScreenLines stores only views of
  // these strings, which is sound because string literals live as long as the program. Each entry
  // is one printed line: join() adds the line end, so an entry carries none itself, and "" becomes
  // an empty line. Nothing wraps a long entry, so breaks are made by hand. A comma lost between
  // two entries still compiles, but the compiler glues both literals into one overlong line. The
  // 37 entries print as 37 lines through text(), within the 43 of kPageScreen.
  static const ScreenLines lines = {
      "The 'True' NBL is the Striking Velocity that barely will allow complete shell",
      "penetration as defined on page 1, no matter what condition the shell is in",
      "afterwards and whether or not it could still explode.  Below 45 degrees",
      "obliquity a projectile that barely penetrates usually comes to a stop.  Above",
      "45 degrees it is partly deflected and partly slowed down, and it never stops",
      "inside the plate, not even at the NBL: it passes straight from a ricochet to",
      "punching through at a possibly low, but never zero, velocity.",
      "",
      "Base-first penetration:",
      "On a very fast impact against thin armor, the nose rises as it tries to",
      "ricochet, the base catches in the long slot that the nose has cut, and the",
      "projectile 'surfs' through the armor, slowing rapidly, until it glances off",
      "or flips through the slot.  Base-first penetrations end when the striking",
      "velocity is high enough for the nose to dig in, at the elevated nose-first",
      "NBL, NBL(N.F.).  For the M79 shot they occur at striking velocities between",
      "the True NBL and NBL(N.F.) when",
      "     T/D is 0.25 caliber or less and OB is above 65 degrees, or",
      "     T/D is 0.1 caliber or less and OB is above 67.5 degrees",
      "(nose-first penetration being easier in the thinner plate, the angle must be",
      "greater there), where T is the plate thickness, D the projectile diameter",
      "and OB the obliquity.  Being geometric, this uses the actual plate thickness",
      "and ignores quality factors.  There are no data for most other nose shapes.",
      "",
      "Exit angle (EX) and remaining velocity (VR):",
      "EX is measured, like OB, from the normal to the plate face.  At up to 45",
      "degrees obliquity the projectile leaves the back of the plate at the NBL",
      "roughly at right angles to the plate face, with a remaining velocity near",
      "zero.  Above 45 degrees VR is never zero, and the higher the obliquity, the",
      "closer VR comes to the striking velocity VS and EX comes to OB, so that at",
      "any one obliquity the deflection, DEF = OB - EX, shrinks as VR grows.  For",
      "a base-first penetration both values are random.  After a nose-first",
      "penetration at a high VS the projectile is barely affected if it is not",
      "badly damaged, though a deflection can make its nose wobble (yaw) until",
      "the projectile straightens out again.",
      "",
      "Linear interpolation is used throughout, to stay compatible with the formulas",
      "for all other nose shapes; the error is negligible.",
  };
  // The same object comes back on every call, so a caller may keep the reference, or a view from
  // text(), without copying. It must stay a static: a local list would leave both dangling once
  // the function returned.
  return lines;
}

}  // namespace nbl
