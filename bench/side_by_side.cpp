// Alternating whole processes under taskset, their figures sorted at the end.
#include "side_by_side.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>

#include "processes.h"

namespace nbl::bench {

namespace {

// Compares two commands by running them alternately and turning their wall times into benchmark
// counters. Callers locate the earlier tool, wrap both commands so that they share the same
// processors, and pass them to the comparison loop. That loop collects times and pairwise ratios,
// then summarises them with helpers that need at least one sample.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace

std::string previous_tool(const char* name) {
  const char* folder = std::getenv("NBL_PREVIOUS_TOOLS");
  return folder && *folder ? std::string(folder) + "/" + name : "";
}

// Takes the lowest-numbered allowed processors: with 2, 3 and 6 allowed and `cores` 2, the prefix
// is `taskset -c 2,3`. With fewer allowed than asked for, it uses them all; if the mask cannot be
// read, the command is returned unpinned.
std::vector<std::string> pinned(const std::vector<std::string>& argv, std::size_t cores) {
  cpu_set_t set;
  CPU_ZERO(&set);
  std::string list;
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < static_cast<int>(cores); ++cpu) {
      if (!CPU_ISSET(cpu, &set)) continue;
      list += (list.empty() ? "" : ",") + std::to_string(cpu);
      ++taken;
    }
  }
  if (list.empty()) return argv;
  std::vector<std::string> out = {"taskset", "-c", list};
  out.insert(out.end(), argv.begin(), argv.end());
  return out;
}

void side_by_side(benchmark::State& state, const std::vector<std::string>& previous,
                  const std::vector<std::string>& current, double points) {
  std::vector<double> before, now, ratio;
  for (auto _ : state) {
    const ProcessRun a = run_process(previous, "/dev/null", "/dev/null");
    const ProcessRun b = run_process(current, "/dev/null", "/dev/null");
    if (a.status != 0 || b.status != 0) {
      state.SkipWithError("a tool failed");
      return;
    }
    before.push_back(a.seconds);
    now.push_back(b.seconds);
    ratio.push_back(a.seconds / b.seconds);
  }
  const double us = 1e6 / points;
  state.counters["previous_us/point_min"] = us * minimum(before);
  state.counters["previous_us/point_median"] = us * median(before);
  state.counters["us/point_min"] = us * minimum(now);
  state.counters["us/point_median"] = us * median(now);
  state.counters["seconds_median"] = median(now);
  // The median of the per-pair ratios, not the ratio of the medians, so each run is compared with
  // its neighbour in time.
  state.counters["times_faster"] = median(ratio);
}

}  // namespace nbl::bench
