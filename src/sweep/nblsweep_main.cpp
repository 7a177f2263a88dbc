// Entry point of nblsweep: the arguments, stdout for the CSV, and stderr for
// messages and, on a terminal, the progress line (not when the table itself
// goes to that terminal, where the line would overwrite it).
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "sweep/sweep.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  nbl::sweep::SweepEnvironment env;
  if (::isatty(STDERR_FILENO) == 1 && ::isatty(STDOUT_FILENO) != 1) env.progress = &std::cerr;
  return nbl::sweep::run_sweep(args, std::cout, std::cerr, env);
}
