// A chart file written whole or not at all: its bytes go to a temporary file
// beside the target, which replaces the target only once it is complete. A
// FIFO, a device or the file standard output already writes to is written
// directly instead.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "console/output_sink.h"

namespace nbl::charts {

// Why the chart could not be written: the errno reason.
struct ChartFailed : std::runtime_error {
  explicit ChartFailed(int error_number);
};

class ChartFile {
 public:
  // Makes the temporary file (or opens the FIFO or device); throws ChartFailed.
  // A tool's chart is the one file its signal handler removes (one at a time);
  // the library's, `removed_on_signals` false, touches no state outside the
  // object, so that threads may write charts at once.
  explicit ChartFile(const std::string& path, bool removed_on_signals = true);
  // Removes the temporary file unless the chart was committed.
  ~ChartFile();
  ChartFile(const ChartFile&) = delete;
  ChartFile& operator=(const ChartFile&) = delete;

  // Writes of the chart's bytes; they throw OutputFailed, which the caller
  // reports as a chart that could not be written.
  OutputSink& sink() { return *sink_; }
  // Closes the temporary file and puts it in the target's place; throws
  // ChartFailed. A direct chart is only closed.
  void commit();

 private:
  void discard();
  std::string target_;     // the file replaced, symbolic links followed
  std::string temporary_;  // empty when the chart is written directly
  int fd_ = -1;
  std::unique_ptr<FdSink> sink_;
  bool removed_on_signals_;
};

// Whether the chart `chart` would be written onto the file `input`: both
// exist and are the same file (device and inode), through symbolic and hard
// links alike. A tool refuses such a chart before it writes anything, so
// that the input it reads is never replaced by its chart.
bool is_same_file(const std::string& chart, const std::string& input);

// From here on each deadly signal (console/deadly_signals.h: SIGPIPE,
// SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGXCPU and the rest)
// removes the temporary file of the chart being written before the program
// dies of it, as it would have; a signal ignored at start stays ignored. The
// tools call it once in main(); writing a chart whole needs no handler, so a
// library that writes charts installs none.
void remove_temporary_chart_on_signals();

}  // namespace nbl::charts
