// Whole-file writing of a chart: a temporary file made beside the target,
// given the target's mode, written, closed and renamed over the target.
#include "charts/chart_file.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "console/deadly_signals.h"

namespace nbl::charts {

namespace {

// The temporary file a signal handler removes: written before the file is
// made, cleared once it is renamed or removed. A fixed buffer, so that the
// handler reads it without allocating.
char pending_path[PATH_MAX + 1];
volatile sig_atomic_t have_pending_path = 0;

void on_signal(int signal_number) {
  if (have_pending_path) ::unlink(pending_path);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path with every symbolic link at its end followed, so that the file a
// link points to is the one replaced (a dangling link included).
std::string follow_links(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t n = ::readlink(path.c_str(), target.data(), PATH_MAX);
    if (n < 0) throw ChartFailed(errno);
    const std::string link(target.data(), static_cast<std::size_t>(n));
    path = link[0] == '/' ? link : folder_of(path) + "/" + link;
  }
  throw ChartFailed(ELOOP);
}

// The mode a new file gets from open(): 0666 less the umask.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool same_file_as_standard_output(const struct stat& target) {
  struct stat out;
  return ::fstat(STDOUT_FILENO, &out) == 0 && out.st_dev == target.st_dev &&
         out.st_ino == target.st_ino;
}

}  // namespace

ChartFailed::ChartFailed(int error_number) : std::runtime_error(reason_text(error_number)) {}

ChartFile::ChartFile(const std::string& path, bool removed_on_signals)
    : removed_on_signals_(removed_on_signals) {
  struct stat info;
  const bool exists = ::stat(path.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) {
    // A FIFO, a terminal, /dev/stdout on a pipe: written as it is.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) throw ChartFailed(errno);
  } else if (exists && same_file_as_standard_output(info)) {
    // /dev/stdout redirected to a file: the chart follows the table there.
    fd_ = ::dup(STDOUT_FILENO);
    if (fd_ < 0) throw ChartFailed(errno);
  } else {
    target_ = follow_links(path);
    const std::string pattern = folder_of(target_) + "/." + name_of(target_) + ".XXXXXX";
    if (pattern.size() > PATH_MAX) throw ChartFailed(ENAMETOOLONG);
    // The tools' temporary file is the one their signal handler removes; the
    // library's is its own, in a buffer of its own.
    std::vector<char> own(pattern.begin(), pattern.end());
    own.push_back('\0');
    char* name = own.data();
    if (removed_on_signals_) {
      std::memcpy(pending_path, pattern.c_str(), pattern.size() + 1);
      name = pending_path;
      // Marked before the file exists, so a signal from here on removes it;
      // removing a name not made yet does nothing.
      have_pending_path = 1;
    }
    fd_ = ::mkstemp(name);
    if (fd_ < 0) {
      const int error = errno;
      if (removed_on_signals_) have_pending_path = 0;
      throw ChartFailed(error);
    }
    temporary_ = name;
    struct stat old;
    const mode_t mode =
        ::stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777) : new_file_mode();
    if (::fchmod(fd_, mode) != 0) {
      const int error = errno;
      discard();
      throw ChartFailed(error);
    }
  }
  sink_ = std::make_unique<FdSink>(fd_);
}

ChartFile::~ChartFile() { discard(); }

void ChartFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  if (removed_on_signals_) have_pending_path = 0;
}

void ChartFile::commit() {
  const int fd = fd_;
  fd_ = -1;
  // The data reach the disk before the name does, so a crash leaves the old
  // chart or the new one, never an empty file.
  if (!temporary_.empty() && ::fsync(fd) != 0 && errno != EINVAL) {
    const int error = errno;
    ::close(fd);
    discard();
    throw ChartFailed(error);
  }
  if (::close(fd) != 0 && errno != EINTR) {
    const int error = errno;
    discard();
    throw ChartFailed(error);
  }
  if (temporary_.empty()) return;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    discard();
    throw ChartFailed(error);
  }
  temporary_.clear();
  if (removed_on_signals_) have_pending_path = 0;
}

bool is_same_file(const std::string& chart, const std::string& input) {
  struct stat a, b;
  return ::stat(chart.c_str(), &a) == 0 && ::stat(input.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

void remove_temporary_chart_on_signals() {
  for_each_deadly_signal([](int s) {
    struct sigaction old;
    if (::sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    ::sigaction(s, &action, nullptr);
  });
}

}  // namespace nbl::charts
