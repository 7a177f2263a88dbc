// The terminal the program runs at: the mode found there, put back at every
// exit, stop and deadly signal; the raw mode of a key or line read; the colour
// sent, reset at a stop and sent again when the program is continued; and the
// window's size. Signal handlers reach this state, so it lives at file level
// and one Terminal at a time owns it.
#pragma once

#include <signal.h>

#include <optional>
#include <string_view>

#include "console/console.h"

namespace nbl {

class Terminal {
 public:
  // Saves the input's mode when it is a terminal and, when either side is a
  // terminal, installs the handlers: each deadly signal (Ctrl-C, SIGTERM,
  // SIGHUP, SIGQUIT, SIGUSR1 and the rest of console/deadly_signals.h) and an
  // abort put the terminal back and then end the program by the same signal;
  // Ctrl-Z puts it back and stops; SIGCONT takes the raw mode and the colour
  // back. A signal the program was started with ignored stays ignored.
  Terminal(int input_fd, int output_fd, bool input_is_terminal, bool output_is_terminal);
  // Puts the terminal back and the signal handlers as they were.
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  int input_fd() const;

  // One key or line being read: Ctrl-Z and SIGCONT are held back except while
  // waiting for input, so they never find the mode half changed. In raw mode
  // bytes come as typed, without echo and without the terminal's own line
  // editing; Ctrl-C, Ctrl-Z and Ctrl-\ still raise their signals.
  class Reading {
   public:
    Reading(Terminal& terminal, bool raw);
    ~Reading();
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

   private:
    bool raw_;
    sigset_t before_;
  };

  enum class Wait { Ready, TimedOut, Resumed };
  // Within a Reading: waits until the input has bytes (or has ended) or
  // `milliseconds` pass (a negative wait has no limit). Resumed: the program
  // was stopped and continued meanwhile, with its mode and colour back.
  Wait wait_for_input(int milliseconds);

  // The colour sequence in effect from now on.
  void colour_sent(std::string_view sequence);

  // A window-size request is about to be sent: a resize from now on is seen.
  void size_requested(ScreenSize wanted);
  // The window's size in characters, when the terminal tells it. After a size
  // request the window gets up to kResizeWaitMs (from this call) to reach it.
  std::optional<ScreenSize> size();

  static constexpr int kResizeWaitMs = 100;

 private:
  sigset_t waiting_mask_;
  std::optional<ScreenSize> resize_wanted_;
};

}  // namespace nbl
