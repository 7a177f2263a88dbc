// The processor count from the affinity mask.
#include "points/cores.h"

#include <sched.h>

#include <thread>

namespace nbl::points {

std::size_t usable_cores() {
#ifdef __EMSCRIPTEN__
  return 1;  // the WebAssembly build has no worker threads
#else
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return static_cast<std::size_t>(count);
  }
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware > 0 ? hardware : 1;
#endif
}

}  // namespace nbl::points
