// Terminal modes, colour and size, and the signals that stop, continue or end
// the program at a terminal.
#include "console/terminal.h"

#include <errno.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "console/deadly_signals.h"

namespace nbl {

namespace {

// What the handlers need, written by the program only while they cannot run
// in between (a Reading holds Ctrl-Z and SIGCONT back) or in an order that is
// safe for them (the colour's length last).
struct SharedState {
  int input_fd = -1;
  int output_fd = -1;
  termios found{};
  termios raw{};
  volatile sig_atomic_t have_found = 0;
  volatile sig_atomic_t raw_on = 0;
  char colour[32] = {};
  volatile sig_atomic_t colour_length = 0;
  volatile sig_atomic_t resumes = 0;
};
SharedState shared;

constexpr char kDefaultColours[] = "\x1b[0m";

struct sigaction kept_actions[NSIG];
bool handled[NSIG];

// A terminal is changed only by its foreground process group: from the
// background a change would stop the program (SIGTTOU) or spoil the screen of
// whatever runs in front. A descriptor that is not the controlling terminal
// has no such rule.
bool in_front(int fd) {
  const pid_t front = tcgetpgrp(fd);
  return front == -1 || front == getpgrp();
}

void write_all(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
}

// The mode found at start and the default colours (async-signal-safe).
void put_back() {
  if (shared.have_found && in_front(shared.input_fd))
    tcsetattr(shared.input_fd, TCSANOW, &shared.found);
  if (shared.colour_length > 0 && in_front(shared.output_fd))
    write_all(shared.output_fd, kDefaultColours, sizeof kDefaultColours - 1);
}

// The raw mode of a read in progress and the colour (async-signal-safe).
void take_back() {
  if (shared.raw_on && in_front(shared.input_fd)) tcsetattr(shared.input_fd, TCSANOW, &shared.raw);
  if (shared.colour_length > 0 && in_front(shared.output_fd))
    write_all(shared.output_fd, shared.colour, static_cast<std::size_t>(shared.colour_length));
}

void set_action(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait for input sees the stop and the continue
  sigaction(signal_number, &action, nullptr);
}

void on_deadly_signal(int signal_number) {
  put_back();
  set_action(signal_number, SIG_DFL);
  raise(signal_number);  // delivered when this handler returns: the program ends by it
}

void on_stop(int) {
  const int saved_errno = errno;
  const sig_atomic_t resumes_before = shared.resumes;
  put_back();
  set_action(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigset_t before;
  sigprocmask(SIG_UNBLOCK, &stop, &before);  // the program stops here until continued
  sigprocmask(SIG_SETMASK, &before, nullptr);
  set_action(SIGTSTP, on_stop);
  // An orphaned process group is not stopped by Ctrl-Z: then nothing else
  // takes the terminal back.
  if (shared.resumes == resumes_before) take_back();
  errno = saved_errno;
}

void on_continue(int) {
  const int saved_errno = errno;
  take_back();
  shared.resumes = shared.resumes + 1;
  errno = saved_errno;
}

void handle(int signal_number, void (*handler)(int)) {
  struct sigaction kept {};
  if (sigaction(signal_number, nullptr, &kept) != 0 || kept.sa_handler == SIG_IGN) return;
  kept_actions[signal_number] = kept;
  handled[signal_number] = true;
  set_action(signal_number, handler);
}

sigset_t stop_and_continue() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigaddset(&set, SIGCONT);
  return set;
}

bool at_least(ScreenSize size, ScreenSize wanted) {
  return size.columns >= wanted.columns && size.lines >= wanted.lines;
}

long milliseconds_since(const timespec& start) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - start.tv_sec) * 1000L + (now.tv_nsec - start.tv_nsec) / 1000000L;
}

std::optional<ScreenSize> window_size(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0)
    return std::nullopt;
  return ScreenSize{size.ws_col, size.ws_row};
}

}  // namespace

Terminal::Terminal(int input_fd, int output_fd, bool input_is_terminal, bool output_is_terminal) {
  shared = SharedState{};
  shared.input_fd = input_fd;
  shared.output_fd = output_fd;
  if (input_is_terminal && tcgetattr(input_fd, &shared.found) == 0) {
    shared.raw = shared.found;
    shared.raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    shared.raw.c_lflag |= ISIG;
    // CR and LF arrive as typed, so a pasted CR LF is one line end.
    shared.raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR);
    shared.raw.c_cc[VMIN] = 1;
    shared.raw.c_cc[VTIME] = 0;
    shared.have_found = 1;
  }
  sigemptyset(&waiting_mask_);
  std::fill(std::begin(handled), std::end(handled), false);
  if (!input_is_terminal && !output_is_terminal) return;
  // An abort too: an escaped failure that ends the program leaves the terminal as found.
  for_each_deadly_signal([](int s) { handle(s, on_deadly_signal); });
  handle(SIGABRT, on_deadly_signal);
  handle(SIGTSTP, on_stop);
  handle(SIGCONT, on_continue);
}

Terminal::~Terminal() {
  put_back();
  for (int s = 1; s < NSIG; ++s)
    if (handled[s]) sigaction(s, &kept_actions[s], nullptr);
  shared = SharedState{};
}

int Terminal::input_fd() const { return shared.input_fd; }

Terminal::Reading::Reading(Terminal& terminal, bool raw) : raw_(raw && shared.have_found) {
  const sigset_t held = stop_and_continue();
  sigprocmask(SIG_BLOCK, &held, &before_);
  terminal.waiting_mask_ = before_;
  sigdelset(&terminal.waiting_mask_, SIGTSTP);
  sigdelset(&terminal.waiting_mask_, SIGCONT);
  if (raw_) {
    shared.raw_on = 1;
    if (in_front(shared.input_fd)) tcsetattr(shared.input_fd, TCSANOW, &shared.raw);
  }
}

Terminal::Reading::~Reading() {
  if (raw_) {
    shared.raw_on = 0;
    if (in_front(shared.input_fd)) tcsetattr(shared.input_fd, TCSANOW, &shared.found);
  }
  sigprocmask(SIG_SETMASK, &before_, nullptr);
}

Terminal::Wait Terminal::wait_for_input(int milliseconds) {
  for (;;) {
    const sig_atomic_t resumes_before = shared.resumes;
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(shared.input_fd, &readable);
    const timespec limit{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    // Ctrl-Z and SIGCONT can arrive only inside this call, never just before it.
    const int ready = pselect(shared.input_fd + 1, &readable, nullptr, nullptr,
                              milliseconds < 0 ? nullptr : &limit, &waiting_mask_);
    if (shared.resumes != resumes_before) return Wait::Resumed;
    if (ready == 0) return Wait::TimedOut;
    // Interrupted without being continued (Ctrl-Z in an orphaned process
    // group): a wait without limit goes on, a short one counts as over.
    if (ready < 0 && errno == EINTR) {
      if (milliseconds < 0) continue;
      return Wait::TimedOut;
    }
    // Ready, or an error that the read itself reports as the end of input.
    return Wait::Ready;
  }
}

void Terminal::colour_sent(std::string_view sequence) {
  shared.colour_length = 0;
  const std::size_t length = std::min(sequence.size(), sizeof shared.colour);
  std::memcpy(shared.colour, sequence.data(), length);
  shared.colour_length = static_cast<sig_atomic_t>(length);
}

void Terminal::size_requested(ScreenSize wanted) {
  // Held back from now on, so a resize that comes before the wait still counts.
  sigset_t resize;
  sigemptyset(&resize);
  sigaddset(&resize, SIGWINCH);
  sigprocmask(SIG_BLOCK, &resize, nullptr);
  resize_wanted_ = wanted;
}

std::optional<ScreenSize> Terminal::size() {
  std::optional<ScreenSize> size = window_size(shared.output_fd);
  if (!resize_wanted_) return size;
  const ScreenSize wanted = *resize_wanted_;
  resize_wanted_.reset();
  sigset_t resize;
  sigemptyset(&resize);
  sigaddset(&resize, SIGWINCH);
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    if (size && at_least(*size, wanted)) break;
    const long left = kResizeWaitMs - milliseconds_since(start);
    if (left <= 0) break;
    const timespec wait{0, left * 1000000L};
    if (sigtimedwait(&resize, nullptr, &wait) < 0 && errno == EAGAIN) break;
    size = window_size(shared.output_fd);
  }
  sigprocmask(SIG_UNBLOCK, &resize, nullptr);
  return size;
}

}  // namespace nbl
