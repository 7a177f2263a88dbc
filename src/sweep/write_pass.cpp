// The write pass: rows in order as their chunks are done on the sweep's
// threads, the chart fed as they come.
#include "sweep/write_pass.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "charts/chart_file.h"
#include "charts/curve_chart.h"
#include "charts/map_chart.h"
#include "charts/solved_chart.h"
#include "console/block_buffer.h"
#include "points/ordered_chunks.h"
#include "sweep/chart_setup.h"
#include "sweep/sweep_rows.h"
#include "sweep/thread_plan.h"

namespace nbl::sweep {

// Fills a fixed set of reusable slots with computed chunks, then merges each slot into the table
// text and into whatever the chart needs. A map takes its verdicts during the merge, while curve
// and solved points gather in memory and are drawn only after the table is flushed. Output
// failures while drawing are rethrown as ChartFailed, so a caller can tell them from failures of
// the table. The chart file is committed last, so an exception on the way leaves it uncommitted.
void write_sweep(const SweepRequest& r, const Grid& grid, const PointRunner& runner,
                 OutputSink& out, ProgressLine& progress, OutputSink* chart) {
  // Made before any row is written: a chart that cannot be written stops the
  // tool before its table.
  std::unique_ptr<charts::ChartFile> chart_file;
  if (!r.svg_path.empty() && chart == nullptr)
    chart_file = std::make_unique<charts::ChartFile>(r.svg_path);
  OutputSink* const chart_sink = chart_file ? &chart_file->sink() : chart;
  const ChartKind kind = chart_kind(r);
  const auto chart_write = [](auto&& write) {
    try {
      write();
    } catch (const OutputFailed& failed) {
      throw charts::ChartFailed(failed.error);
    }
  };

  const charts::ChartSetup setup = chart_sink ? chart_setup(grid) : charts::ChartSetup{};
  std::unique_ptr<charts::MapChart> map;
  if (kind == ChartKind::Map)
    chart_write([&] { map = std::make_unique<charts::MapChart>(setup, *chart_sink); });
  std::vector<charts::ChartPoint> curve;
  if (kind == ChartKind::Curves) curve.reserve(grid.size());
  // A solved sweep's chart: one curve for each case.
  std::vector<charts::SolvedCurve> solved;
  if (kind == ChartKind::Solved) {
    const std::size_t per_case = grid.points_per_case();
    // Steps from the first point of one case to the first of the next: 12 points at 4 per case
    // start curves at 0, 4 and 8. The merge below indexes these curves by case, so their order
    // must match case_index.
    for (std::size_t first = 0; first < grid.size(); first += per_case) {
      solved.push_back({std::string(grid.case_name(grid.case_index(first))), {}});
      solved.back().points.reserve(per_case);
    }
  }

  const ChunkPlan plan = thread_plan(r, grid);
  std::vector<RowChunk> slots(plan.window);
  for (RowChunk& slot : slots) runner.prepare(slot);
  progress.begin("computing", grid.size());
  BlockBuffer table(out);
  table.append(table_header(row_layout(r)));
  run_ordered_chunks(
      plan, [&](std::size_t k, std::size_t slot) { runner.run_chunk(k, slots[slot]); },
      [&](std::size_t k, std::size_t slot) {
        const RowChunk& c = slots[slot];
        table.append(c.csv);
        if (map)
          chart_write([&] {
            for (Verdict v : c.verdicts) map->add(v);
          });
        curve.insert(curve.end(), c.curve.begin(), c.curve.end());
        // The case is looked up for each point, as a chunk may span two cases. With chunks of 100,
        // item 5 of chunk 2 is grid point 205.
        for (std::size_t i = 0; i < c.solved.size(); ++i)
          solved[grid.case_index(k * grid.chunk_size() + i)].points.push_back(c.solved[i]);
        // The last chunk may be short: with 250 points in chunks of 100, the third would report
        // 300 without the cap.
        progress.at(std::min(grid.size(), (k + 1) * grid.chunk_size()));
        return true;
      });
  table.flush();
  if (!chart_sink) return;
  chart_write([&] {
    if (map) {
      map->finish();
    } else if (kind == ChartKind::Solved) {
      charts::write_solved_chart(solved_chart_setup(grid), solved, *chart_sink);
    } else {
      charts::write_curve_chart(setup, curve, *chart_sink);
    }
  });
  if (chart_file) chart_file->commit();
}

}  // namespace nbl::sweep
