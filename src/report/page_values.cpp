// The results page's computed values and its guards.
#include "report/page_values.h"

#include <algorithm>
#include <cmath>

#include "model/rounding.h"
#include "model/run_limits.h"

namespace nbl {

namespace {

// Percent NBL change of one covering: a non-positive effect counts as 0.
float percent_change(float effect) {
  return effect > 0 ? round_to(10000 * static_cast<double>(effect), 100) : 0.0f;
}

// A ratio to 4 decimals; the quotient is stored as a float first.
float ratio(float numerator, float denominator) {
  return R(static_cast<float>(static_cast<double>(numerator) / denominator), 10000);
}

// The edge drop the change line adds: the entered drop when the effect occurs.
bool sets_edge_drop(const RunParameters& p) { return p.CAPPCT > 0 && p.EDGEOK == 1; }
float edge_drop_used(const RunParameters& p, float entered) {
  if (!sets_edge_drop(p)) return p.EDGEDROPUSED;
  return p.EDGEHIT == 1 ? entered : 0.0f;
}

// Every number of the NBL lines and the change line can be printed.
bool nbl_lines_finite(const RunParameters& p, const ModelResults& m, const PageValues& v) {
  return std::isfinite(m.NBLTRUE) && std::isfinite(m.NBLM79) &&
         (!v.nose_first_printed || std::isfinite(m.NBLNF)) && std::isfinite(v.windscreen_change) &&
         std::isfinite(v.hood_change) && std::isfinite(v.cap_change) &&
         std::isfinite(p.EDGEDROPUSED) && std::isfinite(v.total_change);
}

Verdict verdict_of(const ModelResults& m, const PageValues& v) {
  if (m.NBLTRUE > kMaxStrikingVelocity) return Verdict::Impossible;
  if (v.VTN < 1) return Verdict::None;
  return m.PENMODE == 1 ? Verdict::BaseFirst : Verdict::NoseFirst;
}

// The exit block: the energy NBL above 45 degrees, then whether the exit
// angles and remaining velocity are due: once the striking velocity reaches
// the true NBL.
bool energy_values(const RunParameters& p, const ModelResults& m, const PageBeforeVelocity& b,
                   PageValues& v) {
  v.exit.EXITNBL = m.NBLTRUERAW;
  if (m.PENMODE == 1) return false;  // base-first: tumbling, nothing computed
  if (m.PENMODE != 0) {
    if (b.ahead) {
      compute_energy_nbl(b.exit, v.exit);
      v.energy_ratio = b.energy_ratio;
    } else {
      compute_energy_nbl(p, m, v.exit);
      v.energy_ratio = ratio(v.exit.ENERGYNBL, m.NBLTRUE);
    }
    v.energy_printed = true;
  }
  return v.velocity >= m.NBLTRUE;
}

// The KE density line and the energy NBL, after the verdict; whether the
// exit angles and remaining velocity are due.
bool values_before_exit(const RunParameters& p, const ModelResults& m, const PageBeforeVelocity& b,
                        PageValues& v) {
  if (v.guard != PageGuard::None) return false;
  if (!std::isfinite(m.KEDENSITY) || !std::isfinite(m.KENORMAL)) {
    v.guard = PageGuard::KeDensityTooLarge;
    return false;
  }
  v.ke_printed = true;
  return energy_values(p, m, b, v);
}

// The covering changes and the edge drop used, which every page works out.
PageBeforeVelocity page_changes(const RunParameters& p, const ModelResults& m) {
  PageBeforeVelocity b;
  b.edge_drop_entered = R(p.EDGEDROP, 1000);
  b.edge_drop_used = edge_drop_used(p, b.edge_drop_entered);
  b.windscreen_change = percent_change(m.WSEFFECT);
  b.hood_change = percent_change(m.HOODEFFECT);
  b.cap_change = percent_change(m.CAPEFFECT);
  b.total_change = static_cast<float>(static_cast<double>(b.windscreen_change) + b.hood_change +
                                      b.cap_change + b.edge_drop_used);
  return b;
}

// The verdict's values into a page cleared before (filled where it lies, so
// that a block of pages is never built aside and copied).
void page_verdict(RunParameters& p, const ModelResults& m, const PageBeforeVelocity& b,
                  PageValues& v) {
  v.edge_drop_entered = b.edge_drop_entered;
  if (sets_edge_drop(p)) p.EDGEDROPUSED = b.edge_drop_used;
  v.velocity = R(p.VS, 1);
  v.windscreen_change = b.windscreen_change;
  v.hood_change = b.hood_change;
  v.cap_change = b.cap_change;
  v.total_change = b.total_change;
  v.nose_first_printed = m.PENMODE == 1 || m.PENMODE == -2;

  if (!nbl_lines_finite(p, m, v)) {
    v.guard = PageGuard::NblTooLarge;
    return;
  }
  v.nbl_printed = true;
  // Every ratio and exit quantity divides by the true NBL.
  if (!(m.NBLTRUE >= 1)) {
    v.guard = PageGuard::TrueNblBelowOne;
    return;
  }
  v.ratio_printed = true;
  v.VTN = ratio(v.velocity, m.NBLTRUE);
  v.verdict = verdict_of(m, v);
  v.nf_ratio_printed = v.verdict != Verdict::Impossible && v.nose_first_printed;
  if (v.nf_ratio_printed) v.NFTN = b.ahead ? b.NFTN : ratio(m.NBLNF, m.NBLTRUE);
}

}  // namespace

PageBeforeVelocity page_before_velocity(const RunParameters& p, const ModelResults& m) {
  PageBeforeVelocity b = page_changes(p, m);
  b.ahead = true;
  b.exit = exit_before_velocity(p, m);
  // The ratios divide by the true NBL, which the page reads only from 1 on.
  if (m.NBLTRUE >= 1) {
    b.NFTN = ratio(m.NBLNF, m.NBLTRUE);
    b.energy_ratio = ratio(b.exit.energy_nbl, m.NBLTRUE);
  }
  return b;
}

PageValues compute_page_values(RunParameters& p, const ModelResults& m) {
  return compute_page_values(p, m, page_changes(p, m));
}

PageValues compute_page_verdict(RunParameters& p, const ModelResults& m) {
  return compute_page_verdict(p, m, page_changes(p, m));
}

PageValues compute_page_verdict(RunParameters& p, const ModelResults& m,
                                const PageBeforeVelocity& b) {
  PageValues v;
  page_verdict(p, m, b, v);
  return v;
}

PageValues compute_page_values(RunParameters& p, const ModelResults& m,
                               const PageBeforeVelocity& b) {
  PageValues v = compute_page_verdict(p, m, b);
  if (!values_before_exit(p, m, b, v)) return v;
  if (b.ahead) {
    compute_exit_angles(p, b.exit, v.exit);
  } else {
    compute_exit_angles(p, v.exit);
  }
  compute_remaining_velocity(p, v.exit);
  v.exit_printed = true;
  return v;
}

void compute_pages_along_velocity(RunParameters& p, ModelResults& m, const PageBeforeVelocity& b,
                                  const float* velocities, std::size_t count, PageValues* pages,
                                  float* penetration_modes) {
  constexpr std::size_t kBlock = 64;
  float due_velocity[kBlock];
  ExitValues* due_exit[kBlock];
  for (std::size_t first = 0; first < count; first += kBlock) {
    const std::size_t n = std::min(kBlock, count - first);
    std::size_t due = 0;
    // Cleared all at once, then filled page by page.
    std::fill_n(pages + first, n, PageValues{});
    for (std::size_t k = first; k < first + n; ++k) {
      p.VS = velocities[k];
      set_penetration_mode(p, m);
      penetration_modes[k] = m.PENMODE;
      PageValues& v = pages[k];
      page_verdict(p, m, b, v);
      if (!values_before_exit(p, m, b, v)) continue;
      // Printed, and worked out below with the block's others.
      v.exit_printed = true;
      due_velocity[due] = velocities[k];
      due_exit[due++] = &v.exit;
    }
    compute_exits_along_velocity(p, b.exit, due_velocity, due_exit, due);
  }
}

}  // namespace nbl
