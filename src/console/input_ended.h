// Raised by a read when the input has ended; only the driver catches it.
#pragma once

#include <stdexcept>

namespace nbl {

struct InputEnded : std::runtime_error {
  InputEnded() : std::runtime_error("input ended") {}
};

}  // namespace nbl
