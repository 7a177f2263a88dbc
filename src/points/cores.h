// How many processors the tool may run on.
#pragma once

#include <cstddef>

namespace nbl::points {

// The processors this process may run on (its affinity mask, which a
// container or `taskset` narrows), at least 1.
std::size_t usable_cores();

}  // namespace nbl::points
