// Runs a program and reports its peak resident memory: `nbl_peak_memory FILE
// PROGRAM ARGS...` runs PROGRAM with this process's standard input, output
// and error, writes its peak resident set in KiB (ru_maxrss of wait4) to
// FILE and exits with its status (128 + the signal that ended it). A program
// started by this small one counts its own memory alone: one forked from a
// large test process would count that process's pages too, which the kernel
// keeps in the peak across exec.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: nbl_peak_memory FILE PROGRAM [ARGS...]\n");
    return 125;
  }
  const pid_t child = ::fork();
  if (child < 0) return 125;
  if (child == 0) {
    ::execvp(argv[2], argv + 2);
    std::perror(argv[2]);
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (::wait4(child, &status, 0, &usage) != child) return 125;
  std::FILE* file = std::fopen(argv[1], "w");
  if (file == nullptr) return 125;
  std::fprintf(file, "%ld\n", usage.ru_maxrss);
  std::fclose(file);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}
