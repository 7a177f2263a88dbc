// posix_spawn, wait4 and the files around them.
#include "processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <tuple>

// Starts child programs with redirected streams, waits for them, and reports wall time, exit
// status and peak memory. Both runners prepare file actions, take the start time, spawn, and then
// reap, so process creation is part of the measured time. The small file helpers and the running
// minimums serve the callers that feed and compare such runs.
extern char** environ;

namespace nbl::bench {

namespace {

using Clock = std::chrono::steady_clock;

// A spawned process starts on this one's memory, and the kernel keeps the
// peak of that memory as the child's own: this one's peak is brought down to
// what it holds now (Linux 4.0 on), so a benchmark that held a large
// transcript before does not pass its peak on.
void reset_own_peak_memory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The argument array borrows the strings' own storage, so `args` must outlive the call, and it
// ends in the null pointer that exec expects. The program is looked up on PATH when its name has
// no slash. A failed start is reported through the returned error number, hence the comparison
// with 0.
pid_t spawn(const std::vector<std::string>& args, posix_spawn_file_actions_t& actions) {
  reset_own_peak_memory();
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start " + args[0]);
  return pid;
}

// Waits for the process; its status and peak memory.
std::pair<int, double> reap(pid_t pid) {
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) < 0) throw std::runtime_error("wait4");
  // A process killed by a signal is given 128 plus the signal number, as shells do: signal 9
  // yields 137, so a killed child never looks like a success.
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return {code, static_cast<double>(usage.ru_maxrss) / 1024.0};  // ru_maxrss is in KiB
}

}  // namespace

ProcessRun run_process(const std::vector<std::string>& argv, const std::string& input,
                       const std::string& output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = Clock::now();
  const pid_t pid = spawn(argv, actions);
  posix_spawn_file_actions_destroy(&actions);
  ProcessRun run;
  std::tie(run.status, run.peak_mb) = reap(pid);
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return run;
}

ProcessRun run_through_pipe(const std::vector<std::string>& argv, const std::string& input) {
  int fds[2];
  // Close-on-exec keeps the original descriptors out of both children, while the copies made by
  // dup2 stay open. Otherwise `cat` would inherit a write end of its own pipe and never see the
  // end of input.
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t reader;
  posix_spawn_file_actions_init(&reader);
  posix_spawn_file_actions_adddup2(&reader, fds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&reader, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_t writer;
  posix_spawn_file_actions_init(&writer);
  posix_spawn_file_actions_addopen(&writer, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&writer, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&writer, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = Clock::now();
  const pid_t cat = spawn({"cat"}, reader);
  const pid_t pid = spawn(argv, writer);
  // This process must drop its ends before waiting: while a write end stays open here, `cat` gets
  // no end of file and the second reap would block forever.
  close(fds[0]);
  close(fds[1]);
  posix_spawn_file_actions_destroy(&reader);
  posix_spawn_file_actions_destroy(&writer);
  ProcessRun run;
  std::tie(run.status, run.peak_mb) = reap(pid);
  // Only waited for, so that the time includes draining the pipe; its status and memory are not
  // reported.
  reap(cat);
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return run;
}

std::string temp_path(const std::string& name) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/" + name + "." + std::to_string(getpid());
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void Minimums::add(double a_seconds, double b_seconds) {
  const double r = a_seconds / b_seconds;
  // The first pair replaces the zeros, which would otherwise win every minimum.
  if (empty()) {
    a = a_seconds, b = b_seconds, ratio = r;
    return;
  }
  a = std::min(a, a_seconds);
  b = std::min(b, b_seconds);
  // The smallest ratio of a single pair can differ from the ratio of the minimums: pairs 10/5 and
  // 12/4 leave a = 10, b = 4 and ratio = 2, though a / b is 2.5.
  ratio = std::min(ratio, r);
}

}  // namespace nbl::bench
