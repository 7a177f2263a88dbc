// The values of the results page that a row of a table of runs holds, in
// their order: when the page prints each and what it prints. The sweep's CSV
// has the first few of them, its JSON Lines all of them, and the library's
// runs give every one by its name.
#pragma once

#include <cstddef>
#include <cstring>
#include <iterator>

#include "inputs/metric_units.h"
#include "model/model_results.h"
#include "model/run_parameters.h"
#include "report/page_values.h"
#include "report/verdict.h"

namespace nbl::points {

namespace page_columns {

using P = RunParameters;
using M = ModelResults;
using V = PageValues;

constexpr bool has_covering(const P& p) { return p.WSPCT > 0 || p.HOODPCT > 0 || p.CAPPCT > 0; }

// A value of the results page: when the page prints it, and what it prints.
struct PageColumn {
  const char* name;
  inputs::PageUnit unit;
  bool in_csv;
  bool (*printed)(const P&, const V&);  // when the page prints it; nullptr for the word
  float (*value)(const P&, const M&, const V&);
  bool word = false;  // the verdict's word, not a number
  // The value reads neither the striking velocity nor the penetration mode:
  // the same along the velocity wherever it is printed.
  bool same_along_velocity = false;
  // Its printed values are few (tenths of a degree): a table of runs may keep
  // their texts by value.
  bool few_values = false;
};

inline constexpr PageColumn kPageColumns[] = {
    {"NBLM79", inputs::PageUnit::Velocity, true, [](const P&, const V& v) { return v.nbl_printed; },
     [](const P&, const M& m, const V&) { return m.NBLM79; }, false, true},
    {"NBLTRUE", inputs::PageUnit::Velocity, true,
     [](const P&, const V& v) { return v.nbl_printed; },
     [](const P&, const M& m, const V&) { return m.NBLTRUE; }, false, true},
    // The page says "TRUE NAVY B.L. (Never Base-First)" in place of a number.
    {"NBLNF", inputs::PageUnit::Velocity, true,
     [](const P&, const V& v) { return v.nbl_printed && v.nose_first_printed; },
     [](const P&, const M& m, const V&) { return m.NBLNF; }, false, true},
    {"PENMODE", inputs::PageUnit::None, true, [](const P&, const V&) { return true; },
     [](const P&, const M& m, const V&) { return m.PENMODE; }},
    {"VTN", inputs::PageUnit::None, true, [](const P&, const V& v) { return v.ratio_printed; },
     [](const P&, const M&, const V& v) { return v.VTN; }},
    // "Base-First penetration not possible: ... (NF/TN) Ratio = 1" without a
    // base-first range.
    {"NFTN", inputs::PageUnit::None, false,
     [](const P&, const V& v) { return v.ratio_printed && v.verdict != Verdict::Impossible; },
     [](const P&, const M&, const V& v) { return v.nf_ratio_printed ? v.NFTN : 1.0f; }},
    {"VERDICT", inputs::PageUnit::None, true, nullptr, nullptr, true},
    // The "% NBL Change" line: a part for each covering present.
    {"WSCHANGE", inputs::PageUnit::None, false,
     [](const P& p, const V& v) { return v.nbl_printed && p.WSPCT > 0; },
     [](const P&, const M&, const V& v) { return v.windscreen_change; }},
    {"HOODCHANGE", inputs::PageUnit::None, false,
     [](const P& p, const V& v) { return v.nbl_printed && p.HOODPCT > 0; },
     [](const P&, const M&, const V& v) { return v.hood_change; }},
    {"CAPCHANGE", inputs::PageUnit::None, false,
     [](const P& p, const V& v) { return v.nbl_printed && p.CAPPCT > 0; },
     [](const P&, const M&, const V& v) { return v.cap_change; }},
    {"EDGEDROPUSED", inputs::PageUnit::None, false,
     [](const P& p, const V& v) { return v.nbl_printed && p.CAPPCT > 0; },
     [](const P& p, const M&, const V&) { return p.EDGEDROPUSED; }},
    {"TOTALCHANGE", inputs::PageUnit::None, false,
     [](const P& p, const V& v) { return v.nbl_printed && has_covering(p); },
     [](const P&, const M&, const V& v) { return v.total_change; }},
    {"KEDENSITY", inputs::PageUnit::KeDensity, true,
     [](const P&, const V& v) { return v.ke_printed; },
     [](const P&, const M& m, const V&) { return m.KEDENSITY; }, false, true},
    {"KENORMAL", inputs::PageUnit::KeDensity, false,
     [](const P&, const V& v) { return v.ke_printed; },
     [](const P&, const M& m, const V&) { return m.KENORMAL; }},
    {"ENERGYNBL", inputs::PageUnit::Velocity, true,
     [](const P&, const V& v) { return v.energy_printed; },
     [](const P&, const M&, const V& v) { return v.exit.ENERGYNBL; }, false, true},
    {"ENERGYRATIO", inputs::PageUnit::None, false,
     [](const P&, const V& v) { return v.energy_printed; },
     [](const P&, const M&, const V& v) { return v.energy_ratio; }},
    {"EX", inputs::PageUnit::None, true, [](const P&, const V& v) { return v.exit_printed; },
     [](const P&, const M&, const V& v) { return v.exit.EXPRINTED; }, false, false, true},
    {"DEF", inputs::PageUnit::None, true, [](const P&, const V& v) { return v.exit_printed; },
     [](const P&, const M&, const V& v) { return v.exit.DEFPRINTED; }, false, false, true},
    {"VR", inputs::PageUnit::Velocity, true, [](const P&, const V& v) { return v.exit_printed; },
     [](const P&, const M&, const V& v) { return v.exit.VRPRINTED; }},
};

}  // namespace page_columns

using page_columns::kPageColumns;
using page_columns::PageColumn;

// How many numbers and words a CSV record holds of the page.
constexpr std::size_t page_cells_in_csv(bool numbers) {
  std::size_t n = 0;
  for (const PageColumn& c : kPageColumns) {
    if (c.in_csv && c.word != numbers) ++n;
  }
  return n;
}

// The longest verdict word.
constexpr std::size_t longest_verdict_word() {
  std::size_t longest = 0;
  for (Verdict v : {Verdict::Guarded, Verdict::Impossible, Verdict::None, Verdict::BaseFirst,
                    Verdict::NoseFirst}) {
    std::size_t n = 0;
    for (const char* w = verdict_word(v); *w; ++w) ++n;
    if (n > longest) longest = n;
  }
  return longest;
}

}  // namespace nbl::points
