// The tools of this build beside those of a previous one, as whole processes
// pinned to the same cores, run in turn: the minimum and the median of each,
// and of their ratio run by run. The previous tools are those in the folder
// NBL_PREVIOUS_TOOLS names (copies of build/nblsweep and build/nblzone from
// the commit to compare with); without it the comparison is skipped.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace nbl::bench {

// The previous build's tool `name`, or "" when NBL_PREVIOUS_TOOLS is not set.
std::string previous_tool(const char* name);

// `argv` run on the first `cores` processors this process may run on.
std::vector<std::string> pinned(const std::vector<std::string>& argv, std::size_t cores);

// Runs `previous` and `current` in turn once an iteration (outputs to
// /dev/null), and sets the counters: each one's minimum and median in
// microseconds per point over `points` points, and the median of the
// previous over the current run by run ("times_faster").
void side_by_side(benchmark::State& state, const std::vector<std::string>& previous,
                  const std::vector<std::string>& current, double points);

}  // namespace nbl::bench
