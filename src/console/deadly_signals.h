// The signals that end the program by their default action and that it
// cleans up after first (a terminal's mode and colours put back, a chart's
// temporary file removed), before it ends by the same signal as it would
// have: one list for every handler. The faults of the program itself
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS) are not on it: they are
// the sanitizers' and the debugger's to report, with the program as it was.
#pragma once

#include <signal.h>

namespace nbl {

inline constexpr int kDeadlySignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGPIPE, SIGALRM,   SIGTERM,
    SIGUSR1,   SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

// Calls `f` with each deadly signal: the list above, then the real-time
// signals the program may receive, whose default action also ends it.
template <typename F>
void for_each_deadly_signal(F f) {
  for (const int s : kDeadlySignals) f(s);
#if defined(SIGRTMIN) && !defined(__EMSCRIPTEN__)
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) f(s);
#endif
}

}  // namespace nbl
