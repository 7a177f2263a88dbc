// The calculator for other programs: the model's tables filled once, then
// any number of runs, solves, sweeps and zones, from any number of threads at
// once (every call is const). It keeps no global state, installs no signal
// handler and never touches the terminal.
#pragma once

#include <memory>
#include <string>

#include "nbl/fault.h"
#include "nbl/inputs.h"
#include "nbl/runs.h"
#include "nbl/tables.h"

namespace nbl {

namespace detail {
struct CalculatorState;
}

class Calculator {
 public:
  Calculator();
  ~Calculator();
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  // One run exactly as a point of nblsweep with those inputs; a refused input is a fault
  // in the sweep's words, the input named as the inputs name it.
  Result<Run> run(const Inputs& inputs) const;
  // Runs over arrays, the same values as nblsweep's for each point, on `jobs` threads.
  Result<Runs> runs(const RunsRequest& request) const;
  // The shape and the column names runs() would give, without running: the caller's memory
  // for RunsRequest::into is then made to fit.
  Result<Runs> runs_layout(const RunsRequest& request) const;
  // nblsweep's table and chart for the request.
  Result<SweepOutput> sweep(const SweepRequest& request) const;
  // nblzone's table, summary and chart for the request.
  Result<ZoneOutput> zone(const ZoneRequest& request) const;

 private:
  Result<Runs> run_arrays(const RunsRequest& request, bool layout_only) const;
  std::unique_ptr<detail::CalculatorState> state_;
};

// Writes a chart (or any text) to a file whole or not at all: a temporary file beside it,
// renamed over it once complete; no signal handler. The fault names the reason.
std::optional<Fault> write_file(const std::string& path, const std::string& text);

// The version of the library ("0.1.0"), that of its CMake and pkg-config packages; a minor
// version may change the interface while it is below 1.0. The tools' version is in their
// outputs (the "version" of a JSON line).
std::string version();

}  // namespace nbl
