// Random sweep command lines: fixed inputs with one of the coverings and its
// effects, and varied inputs that the coverings ask. The checks of the sweep's
// rows and the comparison of two builds' outputs draw from the same source.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace nbl::testing {

using Args = std::vector<std::string>;

// A varied input and the coverings it needs to be asked.
struct Candidate {
  const char* range;
  bool needs_windscreen = false;
  bool needs_cap = false;
  bool needs_edge = false;
};

// The varied inputs to draw from, a few with a refused end.
const std::vector<Candidate>& varied_inputs();

struct RandomSweep {
  std::mt19937 random;

  bool coin() { return random() % 2 == 0; }
  template <typename T>
  const T& pick(const std::vector<T>& from) {
    return from[random() % from.size()];
  }

  // The fixed inputs: one of the coverings and its effects.
  Args fixed(bool& windscreen, bool& cap, bool& edge);

  // A varied input the coverings ask, other than the input of `other`.
  const Candidate& axis(bool windscreen, bool cap, bool edge, const std::string& other);
};

// The inputs without the option that `range` (NAME=FROM:TO:STEP) varies and its value.
Args without(const Args& args, const std::string& range);

// A case of a cases file: its row and the same inputs as options.
struct Shell {
  const char* row;
  Args options;
};

// The header of the shells' rows and the shells themselves: bare, windscreen,
// hood and windscreen, a hard and a soft cap.
extern const char* const kShellsHeader;
const std::vector<Shell>& shells();

// Inputs that every shell asks, none refused; the velocity and the user NBL
// come after the coverings.
const std::vector<std::string>& shell_ranges();

}  // namespace nbl::testing
