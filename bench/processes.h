// Whole processes for the benchmarks: started with posix_spawn, their
// standard input and output redirected, and timed from start to exit with
// the kernel's figure for their peak memory.
#pragma once

#include <string>
#include <vector>

namespace nbl::bench {

struct ProcessRun {
  double seconds = 0;  // wall time from the start of the first process to the exit of the last
  double peak_mb = 0;  // the largest resident set of the first process, megabytes
  int status = -1;     // the first process's exit status
};

// Runs `argv` with stdin from `input` and stdout to `output` (paths).
ProcessRun run_process(const std::vector<std::string>& argv, const std::string& input,
                       const std::string& output);

// Runs `argv` with stdin from `input` and stdout into a pipe read by
// `cat > /dev/null`: the timing covers both.
ProcessRun run_through_pipe(const std::vector<std::string>& argv, const std::string& input);

// A path for a benchmark's file in TMPDIR (or /tmp), unique to this process.
std::string temp_path(const std::string& name);

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

// The minimum of each figure over several runs, and of the ratio pair by pair.
struct Minimums {
  double a = 0, b = 0, ratio = 0;
  void add(double a_seconds, double b_seconds);
  bool empty() const { return a == 0; }
};

}  // namespace nbl::bench
