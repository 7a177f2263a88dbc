// The verdict of a results page at the striking velocity, and its words in
// the tools' tables.
#pragma once

#include <cstdint>

namespace nbl {

enum class Verdict : std::uint8_t {
  Guarded,     // the page stops before its verdict block
  Impossible,  // true NBL above the maximum striking velocity (kMaxStrikingVelocity)
  None,        // V/TN < 1: no complete penetration
  BaseFirst,   // 1 <= V/TN < NF/TN
  NoseFirst,   // V/TN >= NF/TN
};

// Through the plate: a base-first or nose-first penetration. "Impossible" is
// not through, and neither is a guarded page.
constexpr bool penetrated(Verdict v) { return v == Verdict::BaseFirst || v == Verdict::NoseFirst; }

// The verdict as the tables name it: none, base-first, nose-first,
// impossible, guarded.
constexpr const char* verdict_word(Verdict v) {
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
  return "guarded";
}

}  // namespace nbl
