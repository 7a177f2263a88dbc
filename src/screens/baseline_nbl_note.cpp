// The note before the bare-nosed NBL from another source.
#include "screens/screens.h"

namespace nbl {

// Before the non-M79 bare-nosed NBL prompt, in every run.
const ScreenLines& baseline_nbl_note() {
  static const ScreenLines lines = {
      "*ALL VELOCITY ENTRIES IN WHOLE NUMBERS ONLY TO PREVENT ROUNDING ERRORS*",
      "",
      "IF THE M79 NOSE SHAPE DOES NOT FIT YOUR PROJECTILE, YOU MAY ENTER A BARE-NOSED",
      "NBL FROM ANOTHER SOURCE.  ZERO OR LESS USES THE M79 CALCULATION AS BASELINE NBL.",
      "THE PROGRAM ADJUSTS THE ENTERED VALUE FOR AP CAP, HOOD AND WINDSCREEN AS CHOSEN.",
      "A USER NBL IS ALWAYS TREATED AS NOSE-FIRST (NO DATA FOR BASE-FIRST ADJUSTMENT).",
  };
  return lines;
}

}  // namespace nbl
