// Random inputs by name for the library's tests: every covering kind (none, a
// windscreen, a hood, a hard or soft AP cap with its effects) and values that
// the dialog sometimes refuses, each as the option and text nblsweep takes.
#pragma once

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace nbl::testing {

using NamedValues = std::vector<std::pair<std::string, std::string>>;  // name, text ("" a flag)

NamedValues random_inputs(std::mt19937& random);

// As nblsweep's arguments.
std::vector<std::string> as_arguments(const NamedValues& inputs);

}  // namespace nbl::testing
