// Seeded answer scripts for whole sessions. Most follow the dialog's real
// sequence question by question (they keep a shadow of the values the dialog
// holds, so they know which question every line answers); the rest are noise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nbl::testing {

enum class SessionKind {
  kRealistic,    // plausible projectiles, plates and coverings, in step with the dialog
  kAdversarial,  // in step with the dialog, but with junk, extreme and refused entries
  kGuarded,      // in step, with one run made to end in a guard line of the page
  kNoise,        // lines from a pool of junk, keys and numbers, out of step
};

const char* kind_name(SessionKind kind);

struct Session {
  std::uint64_t seed = 0;
  SessionKind kind = SessionKind::kNoise;
  std::string answers;
  // For sessions in step with the dialog: the results pages and the exit
  // status the answers must give (the script may stop mid-run on purpose).
  std::optional<std::size_t> pages;
  std::optional<int> status;
};

Session generate_session(std::uint64_t seed);

// A value as a user types it: at most `places` decimals, no trailing zeros ("12.5", "0.0805").
std::string typed_decimal(double value, int places);

}  // namespace nbl::testing
