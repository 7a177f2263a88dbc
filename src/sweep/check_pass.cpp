// The check of every point, chunk by chunk on the sweep's threads, taken up
// in row order so that the first refusal is the one reported.
#include "sweep/check_pass.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "dialog/entries.h"
#include "model/run_parameters.h"
#include "points/ordered_chunks.h"
#include "sweep/refusals.h"
#include "sweep/thread_plan.h"

namespace nbl::sweep {

std::string check_points(const SweepRequest& r, const CasesFile* file, const Grid& grid,
                         ProgressLine& progress) {
  const ChunkPlan plan = thread_plan(r, grid);
  std::vector<CheckedChunk> slots(plan.window);
  std::uint32_t asked = 0;  // the questions asked at any point
  // With a cases file, those asked at any point of each case.
  std::vector<std::uint32_t> case_asked(file ? file->size() : 0, 0);
  std::string error;
  progress.begin("checking", grid.size());
  run_ordered_chunks(
      plan, [&](std::size_t k, std::size_t slot) { check_chunk(grid, k, slots[slot]); },
      [&](std::size_t k, std::size_t slot) {
        const CheckedChunk& c = slots[slot];
        if (c.refused_point) {
          RunEntries e;
          grid.point_entries(*c.refused_point, e);
          RunParameters held;
          set_startup_values(held);
          apply_entries(e, held);
          error = refusal(r, file, grid, *c.refused_point, c.refused_question, held);
          return false;
        }
        asked |= c.asked;
        for (std::size_t i = 0; i < c.case_asked.size(); ++i)
          case_asked[c.first_case + i] |= c.case_asked[i];
        progress.at(std::min(grid.size(), (k + 1) * grid.chunk_size()));
        return true;
      });
  if (!error.empty()) return error;
  return unasked_input(r, file, asked, case_asked);
}

}  // namespace nbl::sweep
