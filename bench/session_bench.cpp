// The real binary: start-up up to the first question, and a batch session of
// 10,000 runs with its output sent to /dev/null, reported against the time to
// copy the same output bytes through a pipe (the I/O floor).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Runs the calculator with stdin and stdout redirected; returns its status.
int run_binary(const char* input_path, const char* output_path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input_path, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_path,
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* const argv[] = {const_cast<char*>(NBLCALC_PATH), nullptr};
  pid_t pid;
  if (posix_spawn(&pid, NBLCALC_PATH, &actions, nullptr, argv, environ) != 0) {
    throw std::runtime_error("cannot start " NBLCALC_PATH);
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// Copies the bytes through a pipe into `cat > /dev/null`.
void copy_through_pipe(const std::string& bytes) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  char cat[] = "cat";
  char* const argv[] = {cat, nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "cat", &actions, nullptr, argv, environ) != 0) {
    throw std::runtime_error("cannot start cat");
  }
  posix_spawn_file_actions_destroy(&actions);
  close(fds[0]);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        write(fds[1], bytes.data() + done, std::min<std::size_t>(65536, bytes.size() - done));
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  close(fds[1]);
  int status = 0;
  waitpid(pid, &status, 0);
}

// 10,000 runs without coverings, each with its own entries.
std::string session_answers(int runs) {
  std::ostringstream a;
  a << "N\n";
  const char* diameters[] = {"3", "6", "8", "0.5", "16"};
  const char* obliquities[] = {"0", "30", "45", "60", "70"};
  for (int i = 0; i < runs; ++i) {
    a << diameters[i % 5] << "\n\n"
      << (0.2 + (i % 37) * 0.1) << "\n\n\n"
      << obliquities[(i / 5) % 5] << "\n0\n0\n0\n\n"
      << (500 + (i * 7) % 3000) << "\n\n";
    a << (i + 1 < runs ? "Y\n" : "N\n");
  }
  return a.str();
}

std::string temp_path(const char* name) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/" + name + "." + std::to_string(getpid());
}

void BM_StartUpToFirstQuestion(benchmark::State& state) {
  for (auto _ : state) {
    // Empty input: the banner, page 1 and the first question, then the end.
    benchmark::DoNotOptimize(run_binary("/dev/null", "/dev/null"));
  }
}
BENCHMARK(BM_StartUpToFirstQuestion)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BatchSessionAgainstIoFloor(benchmark::State& state) {
  const std::string answers_path = temp_path("nbl_bench_answers");
  const std::string output_path = temp_path("nbl_bench_output");
  std::ofstream(answers_path) << session_answers(10000);
  run_binary(answers_path.c_str(), output_path.c_str());
  std::ifstream output(output_path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(output)),
                          std::istreambuf_iterator<char>());

  double session_seconds = 0, floor_seconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    run_binary(answers_path.c_str(), "/dev/null");
    const auto t1 = Clock::now();
    copy_through_pipe(bytes);
    const auto t2 = Clock::now();
    session_seconds += std::chrono::duration<double>(t1 - t0).count();
    floor_seconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["session_ms"] = 1000 * session_seconds / n;
  state.counters["io_floor_ms"] = 1000 * floor_seconds / n;
  state.counters["ratio"] = session_seconds / floor_seconds;
  state.counters["output_MB"] = static_cast<double>(bytes.size()) / 1e6;
  std::remove(answers_path.c_str());
  std::remove(output_path.c_str());
}
BENCHMARK(BM_BatchSessionAgainstIoFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
