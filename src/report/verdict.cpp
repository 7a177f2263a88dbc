// The verdict's words.
#include "report/verdict.h"

namespace nbl {

const char* verdict_word(Verdict v) {
  switch (v) {
    case Verdict::None:
      return "none";
    case Verdict::BaseFirst:
      return "base-first";
    case Verdict::NoseFirst:
      return "nose-first";
    case Verdict::Impossible:
      return "impossible";
    case Verdict::Guarded:
      break;
  }
  // Guarded leaves the switch through its break and shares this return with any value outside the
  // enumerators.
  return "guarded";
}

}  // namespace nbl
