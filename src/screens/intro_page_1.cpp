// Introduction page 1: plugs, the Navy Ballistic Limit and the hole it makes.
#include "screens/screens.h"

namespace nbl {

// Printed under the banner; it opens with an empty line.
const ScreenLines& intro_page_1() {
  // The lines are built once, on the first call, and every later call returns the same object.
  // Each string is one printed line, and the two leading spaces of continuation lines are part of
  // the text. The two plug thickness rules meet at X = 0.5, where 1.5 * 0.5 - 0.5 and 0.5 / 2 both
  // give 0.25 caliber, so a change to one rule needs a matching change to the other. At X = 0.8
  // the first gives 0.7 caliber.
  static const ScreenLines lines = {
      "",
      "The current program assumes no projectile damage occurs.  The baseline M79 AP",
      "  shot is a solid shot: it has no AP cap, no hood, no windscreen and no cavity",
      "  for an explosive filler.  Its nose is a simple single-circular-arc shape",
      "  that ends in a blunt point.",
      "Plugs:  Pointed projectiles punch out little armor from high-quality plate,",
      "  but noses that are flat, tapered-flat or shallow-dome can punch out a",
      "  circular or oval plug.  A fully flat nose always punches out a plug as",
      "  wide as the whole nose.  As the flat end of a tapering nose gets narrower,",
      "  so does the plug.  A sharp edge around the flat portion becomes the edge",
      "  of the plug; otherwise the plug widens the higher the striking velocity is",
      "  above the NBL, until the taper makes it easier to wedge the armor aside.",
      "  The smallest plug width lies roughly where the edge of the blunt portion",
      "  tilts 15 degrees from flat.",
      "Plug thickness:  An intact fully flat nose punches out a plug as thick as",
      "  the whole plate.  For a tapered-flat nose whose flat fraction X (the width",
      "  of the flat end in calibers) is 0.5 caliber or more, the plug thickness is",
      "  T(plug) = (1.5*X - 0.5) caliber, which falls twice as fast as the plug",
      "  width; for X below 0.5 caliber, T(plug) = X/2.  If the plate is thinner",
      "  than T(plug), then T(plug) = plate thickness.  The rest of the armor in",
      "  the hole is not punched out as a plug: it is wedged sideways or stretched",
      "  into petals at the back of the plate.",
      "The Navy Ballistic Limit (NBL) is the lowest striking velocity at which the",
      "  projectile tears entirely through the plate, so that at every higher",
      "  velocity its base ends up on the far side of the plate (projectile damage",
      "  can change this).  The hole is then at least one projectile diameter wide",
      "  (\"Base Through\").  For a shell that breaks up, use 80% of the shell body",
      "  weight as the projectile weight, ignoring any nose coverings.",
      "At the NBL the hole in the back of the plate is circular for obliquities up",
      "  to 45 degrees (obliquity 0 = at right angles to the plate face); above 45",
      "  degrees the hole becomes longer in the direction of travel.",
      "NOTE: The program forms NO plugs, which sometimes makes the exit velocity wrong.",
  };
  // Returning a reference is sound because the lines are static and last until the program ends;
  // with an ordinary local the caller would be left with a dangling reference.
  return lines;
}

}  // namespace nbl
