// Long batch sessions whose every answer the dialog accepts, for measuring the
// calculator: each run's entries are checked with the dialog's own rules on
// the values held from the run before, so no answer is refused and none
// shifts onto the next question.
#pragma once

#include <string>

namespace nbl::testing {

enum class SessionMix {
  kSimple,  // bare shots: a few diameters and obliquities, ENTER where allowed
  kVaried,  // diameters, thicknesses, obliquities and every covering and effect
};

// N to skip the introduction, then `runs` runs, each with its key for the page
// and Y for another run (N after the last). Throws std::logic_error if any
// entry would be refused.
std::string accepted_session(int runs, SessionMix mix);

}  // namespace nbl::testing
