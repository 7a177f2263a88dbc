// Every file read and every pair set up and sampled before anything is
// written; then the pairs run as chunks of the shared thread plan, one pair a
// chunk, and written in order, so that the output is the same for any number
// of threads.
#include "zone/zone_pairs.h"

#include <memory>

#include "charts/chart_file.h"
#include "console/block_buffer.h"
#include "console/exit_status.h"
#include "console/shown_text.h"
#include "points/ordered_chunks.h"
#include "zone/guns_file.h"
#include "zone/pairs_chart.h"
#include "zone/pairs_table.h"
#include "zone/range_table.h"
#include "zone/ships_file.h"
#include "zone/zone_summary.h"

namespace nbl::zone {

namespace {

// The ships' parts and the guns read, and the message of the first fault.
struct Fleet {
  std::vector<ShipPart> parts;
  std::vector<Gun> guns;
};

// One part against one gun: its request, and its zone once set up.
struct Pair {
  ZoneRequest request;
  std::unique_ptr<Zone> zone;
};

// The ship of the options, when there is no ships file.
ShipPart ship_of_options(const ZoneRequest& r) {
  ShipPart part;
  part.belt = r.belt;
  part.deck = r.deck;
  part.attitude = r.attitude;
  return part;
}

// The gun of the options, when there is no guns file: named by its range
// table, made visible as the summary shows a file's name.
std::string gun_of_options(const ZoneRequest& r, Gun& gun) {
  gun.name = visible(r.range_table);
  gun.inputs = r.inputs;
  gun.range_table = r.range_table;
  gun.step = r.step;
  gun.step_text = r.step_text;
  RangeTableRead read = read_range_table(r.range_table, r.inputs.metric);
  gun.table = std::move(read.rows);
  return read.error;
}

// The message of a chart that would replace one of the files read, or "".
std::string chart_onto_input(const ZoneRequest& r, const std::vector<Gun>& guns) {
  if (r.svg_path.empty()) return "";
  const auto onto = [&r](const std::string& input, const std::string& what) {
    return "--svg " + shown(r.svg_path) + " is " + what + " " + shown(input) +
           ": the chart would replace it (name another file)";
  };
  if (!r.ships_path.empty() && charts::is_same_file(r.svg_path, r.ships_path))
    return onto(r.ships_path, "the ships file --ships");
  if (!r.guns_path.empty() && charts::is_same_file(r.svg_path, r.guns_path))
    return onto(r.guns_path, "the guns file --guns");
  for (const Gun& gun : guns) {
    if (charts::is_same_file(r.svg_path, gun.range_table))
      return onto(gun.range_table,
                  "the range table of " + (gun.line ? gun.where : std::string("--range-table")));
  }
  return "";
}

// Where a pair's fault comes from, after its message, when files give both.
std::string pair_place(const ZoneRequest& r, const ShipPart& part, const Gun& gun) {
  if (r.ships_path.empty() || r.guns_path.empty()) return "";
  return " (the part of " + shown(r.ships_path) + " line " + std::to_string(part.line) +
         " against the gun of " + gun.where + ")";
}

// Pair k, the part of k / guns against the gun of k % guns, set up and
// sampled, with the message of its fault (then no zone).
std::string make_pair(const ZoneRequest& r, const Fleet& fleet, std::size_t k, Pair& p) {
  const ShipPart& part = fleet.parts[k / fleet.guns.size()];
  const Gun& gun = fleet.guns[k % fleet.guns.size()];
  p.request = r;
  p.request.inputs = gun.inputs;
  p.request.belt = part.belt;
  p.request.deck = part.deck;
  p.request.attitude = part.attitude;
  p.request.range_table = gun.range_table;
  p.request.step = gun.step;
  p.request.step_text = gun.step_text;
  p.zone = std::make_unique<Zone>(Zone{p.request, set_up_ship(p.request), gun.table, {}});
  std::string error = p.zone->setup.error;
  if (error.empty()) {
    error = sample_zone(*p.zone);
    if (!error.empty() && gun.line) error = gun.where + ": " + error;
  }
  if (error.empty()) return "";
  p.zone.reset();
  return error + pair_place(r, part, gun);
}

// Every pair set up once, before anything is written: the message of the
// first fault, or "", and the ranges they sample in all.
std::string check_pairs(const ZoneRequest& r, const Fleet& fleet, std::size_t& samples) {
  const std::size_t pairs = fleet.parts.size() * fleet.guns.size();
  if (pairs > kMaxPairs)
    return "too many pairs: " + std::to_string(fleet.parts.size()) + " ships' parts against " +
           std::to_string(fleet.guns.size()) + " guns make " + std::to_string(pairs) +
           " zones, at most " + std::to_string(kMaxPairs);
  samples = 0;
  for (std::size_t k = 0; k < pairs; ++k) {
    Pair p;
    if (std::string error = make_pair(r, fleet, k, p); !error.empty()) return error;
    samples += RangeSamples(p.zone->table, p.zone->request.step).size();
  }
  return "";
}

// The pairs run and written; throws OutputFailed for `out` and ChartFailed
// for the chart.
void write_pairs(const ZoneRequest& r, const Fleet& fleet, std::size_t samples, OutputSink& out,
                 const ZoneEnvironment& env) {
  std::unique_ptr<charts::ChartFile> chart_file;
  if (!r.svg_path.empty() && env.chart == nullptr)
    chart_file = std::make_unique<charts::ChartFile>(r.svg_path);
  OutputSink* const chart_sink = chart_file ? &chart_file->sink() : env.chart;

  // The plan by the ranges run, one pair a chunk; each pair set up again on
  // its thread, so that only the pairs in hand hold their zones.
  const std::size_t pairs = fleet.parts.size() * fleet.guns.size();
  points::ChunkPlan plan =
      points::plan_chunks(samples, std::max<std::size_t>(1, samples / pairs), false, r.jobs);
  plan.chunks = pairs;
  plan.jobs = std::min(plan.jobs, plan.chunks);
  plan.window = std::max(plan.window, plan.jobs);

  // The rows of every pair, for the summary and the chart's names; the
  // chart's bars.
  std::vector<PairRows> rows(pairs);
  std::vector<PairBar> bars(chart_sink ? pairs : 0);
  const PairsLayout layout{r.form, r.inputs.metric};
  BlockBuffer table(out);
  if (!r.summary) table.append(pairs_header(layout));
  std::string text;
  points::run_ordered_chunks(
      plan,
      [&](std::size_t k, std::size_t) {
        Pair p;
        make_pair(r, fleet, k, p);
        const ShipPart& part = fleet.parts[k / fleet.guns.size()];
        const Gun& gun = fleet.guns[k % fleet.guns.size()];
        const ZoneResult found = summary_zone(*p.zone);
        rows[k] =
            pair_rows(part.ship, part.part, gun.name, p.zone->setup.ship, found, r.inputs.metric);
        if (chart_sink) {
          bars[k] = pair_bar(found);
          bars[k].rows = &rows[k];
        }
      },
      [&](std::size_t k, std::size_t) {
        if (r.summary) return true;
        text.clear();
        append_pair_rows(text, layout, rows[k]);
        table.append(text);
        // The table's rows are written; the summary and the chart keep them.
        if (!chart_sink) rows[k] = {};
        return true;
      });
  if (r.summary) {
    std::string summary = pairs_summary(rows, r.inputs.metric);
    table.append(r.form.crlf ? with_crlf(summary) : summary);
  }
  table.flush();
  if (!chart_sink) return;
  try {
    write_pairs_chart(bars, r.inputs.metric, *chart_sink);
  } catch (const OutputFailed& failed) {
    throw charts::ChartFailed(failed.error);
  }
  if (chart_file) chart_file->commit();
}

}  // namespace

int run_pairs(const ZoneRequest& r, OutputSink& out, std::ostream& err,
              const ZoneEnvironment& env) {
  Fleet fleet;
  std::string error;
  if (!r.ships_path.empty()) {
    ShipsRead read = read_ships(r.ships_path, r);
    error = read.error;
    fleet.parts = std::move(read.parts);
  } else {
    fleet.parts.push_back(ship_of_options(r));
  }
  if (error.empty() && !r.guns_path.empty()) {
    GunsRead read = read_guns(r.guns_path, r);
    error = read.error;
    fleet.guns = std::move(read.guns);
  } else if (error.empty()) {
    fleet.guns.emplace_back();
    error = gun_of_options(r, fleet.guns.back());
  }
  if (error.empty()) error = chart_onto_input(r, fleet.guns);
  std::size_t samples = 0;
  if (error.empty()) error = check_pairs(r, fleet, samples);
  if (!error.empty()) {
    err << "nblzone: " << error << "\n";
    return kExitUsage;
  }
  write_pairs(r, fleet, samples, out, env);
  return kExitDone;
}

}  // namespace nbl::zone
