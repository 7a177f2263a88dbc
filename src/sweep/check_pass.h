// The sweep's first pass: every point derived as the dialog would, before
// anything is written.
#pragma once

#include <string>

#include "sweep/cases_file.h"
#include "sweep/options.h"
#include "sweep/progress_line.h"
#include "sweep/sweep_points.h"

namespace nbl::sweep {

// The message of the first refused value in row order, or of an input the
// dialog never asks, or "". The check walks the dialog alone, each point from
// its first varied question on, which costs little beside running the model
// (or the solver): the points are run through it only as they are written.
// `file` is the cases file, or nullptr without one.
std::string check_points(const SweepRequest& r, const CasesFile* file, const Grid& grid,
                         ProgressLine& progress);

}  // namespace nbl::sweep
