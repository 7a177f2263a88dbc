// The results page, in the order it prints. Runs it cannot report (values too
// large to compute, a true NBL below 1 ft/sec) end early with a line saying so.
#include "report/results_page.h"

#include <cmath>
#include <string_view>

#include "control/console.h"
#include "control/rounding.h"
#include "control/run_parameters.h"
#include "model/model_results.h"
#include "report/post_penetration.h"

namespace nbl {

namespace {

std::string_view unit(float value, std::string_view singular, std::string_view plural) {
  return value <= 1 ? singular : plural;
}

// Percent NBL change of one covering: a non-positive effect counts as 0.
float percent_change(float effect) {
  return effect > 0 ? round_to(10000 * static_cast<double>(effect), 100) : 0.0f;
}

// A ratio to 4 decimals; the quotient is stored as a float first.
float ratio(float numerator, float denominator) {
  return R(static_cast<float>(static_cast<double>(numerator) / denominator), 10000);
}

const char* missing_coverings(const RunParameters& p) {
  const bool hood = p.HOODPCT > 0;
  const bool cap = !hood && p.CAPPCT > 0;
  if (p.WSPCT == 0) {
    if (hood) return "No AP Cap or Windscreen";
    return cap ? "No Hood or Windscreen" : "No AP Cap, Hood, or Windscreen";
  }
  if (hood) return "No AP Cap";
  return cap ? "No Hood" : "No AP Cap or Hood";
}

void print_run_echo(Console& c, const RunParameters& p) {
  const float thickness = R(p.T, 1000);
  const float thickness_calibres = R(static_cast<float>(static_cast<double>(p.T) / p.D), 1000);
  c.print_text("Actual Plate Thickness =");
  c.print_number(thickness);
  c.print_text(unit(thickness, "inch", "inches"));
  c.print_text(" ---");
  c.print_number(thickness_calibres);
  c.print_line(unit(thickness_calibres, "caliber", "calibers"));

  c.print_text("% Elongation =");
  c.print_number(R(p.PE, 1000));
  c.print_text("-- Plate Quality (T(STS)/T(Plate w/Same NBL))=");
  c.print_number_line(R(p.QUAL, 1000));

  const float diameter = R(p.D, 1000);
  c.print_text("Projectile Diameter =");
  c.print_number(diameter);
  c.print_line(unit(diameter, "inch", "inches"));

  // The weight is held as the dialog rounded it; something left the
  // projectile on the plate face when the penetrator weighs less.
  if (p.WT != p.PENWT) {
    c.print_line("A HOOD/CAP/WINDSCREEN SEPARATED OR DECAPPED PENETRATES WITH SHELL UP TO 45 DEG");
    c.print_line("OBLIQUITY. >45 DEG THEY RICOCHET OFF. THEY USUALLY BREAK APART DURING IMPACTS.");
  }
  c.print_text("Projectile Full Weight =");
  c.print_number(p.WT);
  c.print_text("lb -- Penetrator Weight > NBL =");
  c.print_number(p.PENWT);
  c.print_line("lb");

  if (p.HOODPCT > 0 || p.CAPPCT > 0) {
    const float decap_inches = round_to(10000 * static_cast<double>(p.TDECAP) * p.D, 10000);
    c.print_text("Decapping Plate Thickness =");
    c.print_number(decap_inches);
    c.print_text(unit(decap_inches, "inch", "inches"));
    c.print_text(" ---");
    c.print_number(p.TDECAP);
    c.print_line("caliber");
  } else {
    c.print_line("");
  }
  c.print_text("****>>>> ");
  c.print_line(missing_coverings(p));
}

void print_covering_lines(Console& c, RunParameters& p) {
  if (p.WSPCT > 0) {
    c.print_text("% Windscreen Weight =");
    c.print_number(p.WSPCT);
    c.print_text("-- ");
    c.print_text("Windscreen");
    c.print_line(p.WSDESTROYED == 1 ? " destroyed on plate face" : " attached (penetrates)");
    c.print_text("Windscreen Effects Multiplier =");
    c.print_number_line(p.WSMULT);
  }
  if (p.HOODPCT > 0) {
    c.print_text("% Hood       Weight =");
    c.print_number(p.HOODPCT);
    c.print_text("-- ");
    c.print_text("Hood");
    if (p.HOODDESTROYED == 1) {
      c.print_line(" destroyed on plate face");
    } else {
      // A fixed threshold, not the decapping thickness of a cap.
      c.print_line(p.TD >= 0.0805f ? " separated (penetrates)" : " attached (penetrates)");
    }
  }
  if (!(p.CAPPCT > 0)) return;

  c.print_text("% AP Cap     Weight =");
  c.print_number(p.CAPPCT);
  c.print_text("-- ");
  c.print_text("AP Cap");
  if (p.CAPSHAT == 1) {
    c.print_line(" shattered on plate face");
  } else {
    c.print_line(p.DECAPPED == 1 ? " decapped (penetrates)" : " attached (penetrates)");
  }
  c.print_text("AP Cap #: ");
  c.print_text(p.CAPNUM == 1 ? "1 = Navy 6-in Mk 35 MOD 5 AP -- "
                             : "2 = Army 76mm (3-in) M62 APC -- ");
  c.print_line(p.SOFTCAP == 1 ? "SOFT/TOUGH" : "HARD");

  const float shatter_inches = R(static_cast<float>(static_cast<double>(p.TSHATOB) * p.D), 10000);
  c.print_text("AP Cap Shatter Plate Thickness =");
  c.print_number(shatter_inches);
  c.print_text(unit(shatter_inches, "inch", "inches"));
  c.print_text(" ---");
  c.print_number(p.TSHATOB);
  c.print_line(unit(p.TSHATOB, "caliber", "calibers"));

  if (p.EDGEOK == 1) {
    const float drop_entered = R(p.EDGEDROP, 1000);
    p.EDGEDROPUSED = p.EDGEHIT == 1 ? drop_entered : 0.0f;
    c.print_text("Edge Effect % NBL Drop Entered = ");
    c.print_number(drop_entered);
    c.print_text("-- % NBL Drop Used = ");
    if (p.EDGEDROPUSED == 0) {
      c.print_line(" 0");
    } else {
      c.print_number_line(p.EDGEDROPUSED);
    }
    c.print_text("Edge Effect Minimum Thickness Used @ OB =");
    if (p.OB < 50) {
      c.print_line(" UNDEFINED -- OB < 50 DEG");
    } else {
      const float edge_inches = round_to(1000 * static_cast<double>(p.D) * p.TEDGE, 1000);
      const float edge_calibres = R(p.TEDGE, 1000);
      c.print_number(edge_inches);
      c.print_text(unit(edge_inches, "inch =", "inches ="));
      c.print_number(edge_calibres);
      c.print_line(unit(edge_calibres, "caliber", "calibers"));
    }
  }
  c.print_text("Effect Multiplier: Intact=");
  if (p.INTACTOK == 0) {
    c.print_text("INHBTD ");
  } else {
    c.print_number(p.INTMULT);
  }
  c.print_text("--Shattered=");
  c.print_number(p.SHATMULT);
  c.print_text("--Edge Min Cal Thkns=");
  if (p.EDGEOK == 0) {
    c.print_line("INHBTD");
  } else {
    c.print_number_line(p.EDGETMULT);
  }
}

struct NblChanges {
  float windscreen = 0, hood = 0, cap = 0, total = 0;
};

NblChanges nbl_changes(const RunParameters& p, const ModelResults& m) {
  NblChanges n;
  n.windscreen = percent_change(m.WSEFFECT);
  n.hood = percent_change(m.HOODEFFECT);
  n.cap = percent_change(m.CAPEFFECT);
  n.total = static_cast<float>(static_cast<double>(n.windscreen) + n.hood + n.cap + p.EDGEDROPUSED);
  return n;
}

// Every number of the NBL lines and the change line can be printed.
bool nbl_lines_finite(const RunParameters& p, const ModelResults& m, const NblChanges& n) {
  const bool nose_first_printed = !(m.PENMODE == 0 || m.PENMODE == -1);
  return std::isfinite(m.NBLTRUE) && std::isfinite(m.NBLM79) &&
         (!nose_first_printed || std::isfinite(m.NBLNF)) && std::isfinite(n.windscreen) &&
         std::isfinite(n.hood) && std::isfinite(n.cap) && std::isfinite(p.EDGEDROPUSED) &&
         std::isfinite(n.total);
}

void print_nbl_lines(Console& c, const RunParameters& p, const ModelResults& m) {
  c.print_text("***TRUE Navy Ballistic Limit   =");
  c.print_number(m.NBLTRUE);
  if (p.USERNBL > 0) {
    c.print_line("ft/sec (User NBL + All effects)");
    c.print_line(">>>ALWAYS NOSE-FIRST (NO BASE-FIRST DATA)<<<");
    c.print_text("***User Navy Ballistic Limit   =");
    c.print_number(p.USERNBL);
    c.print_line("ft/sec (Baseline AP Shot)");
  } else {
    c.print_line("ft/sec (M79 + All effects)");
    c.print_line(">>>BASE-FIRST IF NBL(True) <= VS < NBL(N.F.)<<<");
  }
  c.print_text("***M79  Navy Ballistic Limit   =");
  c.print_number(m.NBLM79);
  c.print_line("ft/sec (Baseline AP Shot)");
  c.print_text("***     Navy B.L. (Nose-First) =");
  if (m.PENMODE == 0 || m.PENMODE == -1) {
    c.print_line(" TRUE NAVY B.L. (Never Base-First)");
  } else {
    c.print_number(m.NBLNF);
    c.print_line("ft/sec (adjusted True NBL)");
  }
}

void print_change_line(Console& c, const RunParameters& p, const NblChanges& n) {
  if (p.WSPCT == 0 && p.HOODPCT == 0 && p.CAPPCT == 0) {
    c.print_line("Using Bare-Nose NBL for all computations");
    return;
  }
  c.print_text("% NBL Change: ");
  if (p.WSPCT > 0) {
    c.print_text("Windscrn=");
    c.print_number(n.windscreen);
  }
  if (p.WSPCT > 0 && (p.HOODPCT > 0 || p.CAPPCT > 0)) c.print_text("--");
  if (p.HOODPCT > 0) {
    c.print_text("Hood=");
    c.print_number(n.hood);
  }
  if (p.CAPPCT > 0) {
    c.print_text("AP Cap=");
    c.print_number(n.cap);
    c.print_text("--Edge=");
    if (p.EDGEDROPUSED < 0) c.print_text(" ");
    c.print_number(p.EDGEDROPUSED);
  }
  c.print_text(">TOTAL=");
  if (n.total == 0) {
    c.print_line(" 0");
    return;
  }
  if (n.total < 0) c.print_text(" ");
  c.print_number_line(n.total);
}

void print_verdict(Console& c, const ModelResults& m, float velocity) {
  const float v_tn = ratio(velocity, m.NBLTRUE);
  c.print_line("");
  c.print_text("STRIKING VELOCITY/TRUE NBL (V/TN) Ratio =");
  c.print_number_line(v_tn);
  if (m.NBLTRUE > 3500) {
    c.print_line(">>** TRUE NBL ABOVE MAXIMUM STRIKING VELOCITY -- NO PENETRATION POSSIBLE");
    return;
  }
  if (m.PENMODE == 1 || m.PENMODE == -2) {
    c.print_text("Base-First penetration possible:  NBL(N.F.)/TRUE NBL (NF/TN) Ratio =");
    c.print_number_line(ratio(m.NBLNF, m.NBLTRUE));
  } else {
    c.print_line("Base-First penetration not possible:  NBL(N.F.)/TRUE NBL (NF/TN) Ratio = 1");
  }
  if (v_tn < 1) {
    c.print_line(">>** COMPLETE PENETRATION DID NOT OCCUR:  V/TN < 1");
  } else if (m.PENMODE == 1) {
    c.print_line(">>** A BASE-FIRST PENETRATION OCCURRED:  1 <= V/TN < NF/TN");
  } else {
    c.print_line(">>** A NOSE-FIRST PENETRATION OCCURRED:  V/TN >= NF/TN");
  }
}

void print_ke_density(Console& c, const ModelResults& m) {
  c.print_line("");
  c.print_line("True NBL Penetration Energy/Hole Volume (KE Density) & KE Density Component for");
  c.print_line("a Normal (Minimum) Hole Size=Cylinder of projectile diameter & plate thickness:");
  c.print_text("True NBL Energy/Unit Hole Volume =");
  c.print_number(m.KEDENSITY);
  c.print_line("ft-lbs/in^3 (Total Energy)");
  c.print_text("DITTO X [COS(OB)]^2              =");
  c.print_number(m.KENORMAL);
  c.print_line("ft-lbs/in^3 (Normal Component)");
}

void print_exit_lines(Console& c, const RunParameters& p, const ModelResults& m, ExitValues& exit,
                      float velocity) {
  if (velocity < m.NBLTRUE) {
    c.print_line(">>** NO COMPLETE PENETRATION -- EX & VR are UNDEFINED.");
    return;
  }
  compute_exit_angles(p, exit);
  c.print_text("Exit Angle (EX)              =");
  c.print_number(exit.EXPRINTED);
  c.print_line("deg (assumed in same plane as OB)");
  c.print_text("Deflection Angle (DEF=OB-EX) =");
  c.print_number(exit.DEFPRINTED);
  c.print_line("deg");
  compute_remaining_velocity(p, exit);
  c.print_text("Remaining Velocity (VR)      =");
  c.print_number(exit.VRPRINTED);
  c.print_line("ft/sec (VR of penetrator only)");
}

void print_exit_block(Console& c, const RunParameters& p, const ModelResults& m, ExitValues& exit,
                      float velocity) {
  exit.EXITNBL = m.NBLTRUERAW;
  if (m.PENMODE == 0) {
    c.print_line("**OB<=45 penetration, VR=[COS(DEF)]xSQRT[(PENWT/WT)x(VS^2-(TRUE NBL)^2)]");
  } else if (m.PENMODE == 1) {
    c.print_line("Base-First penetration:  Projectile tumbling, any base fuze very rarely works,");
    c.print_line("Remaining Velocity is zero or very low, & Exit Angle is 0-80 degrees at random.");
    return;
  } else {
    compute_energy_nbl(p, m, exit);
    c.print_line(
        "ENERGY NBL=NBL using energy estimate to make hole if OB>45 deg (ignore glancing)");
    c.print_text("ENERGY NBL =");
    c.print_number(exit.ENERGYNBL);
    c.print_text("ft/sec -- ENERGY NBL/TRUE NBL Ratio =");
    c.print_number_line(ratio(exit.ENERGYNBL, m.NBLTRUE));
    c.print_line("**OB>45 & Nose-1st only, VR=[COS(DEF)]xSQRT[(PENWT/WT)x(VS^2-(ENERGY NBL)^2)]");
  }
  print_exit_lines(c, p, m, exit, velocity);
}

}  // namespace

void print_results_page(Console& c, RunParameters& p, const ModelResults& m) {
  c.clear_screen();
  c.print_line("BEGIN OUTPUTS:");
  print_run_echo(c, p);
  print_covering_lines(c, p);

  const float velocity = R(p.VS, 1);
  c.print_line("");
  c.print_text("Striking Velocity (VS) =");
  c.print_number(velocity);
  c.print_text("ft/sec -- ");
  c.print_text("Obliquity Angle (OB) =");
  c.print_number(R(p.OB, 100));
  c.print_line("deg");

  const NblChanges changes = nbl_changes(p, m);
  c.print_line("");
  if (!nbl_lines_finite(p, m, changes)) {
    c.print_line(">>** NBL TOO LARGE TO COMPUTE -- V/TN, KE DENSITY, EX & VR are UNDEFINED.");
    c.print_line("");
    return;
  }
  print_nbl_lines(c, p, m);
  print_change_line(c, p, changes);

  // Every ratio and exit quantity divides by the true NBL.
  if (!(m.NBLTRUE >= 1)) {
    c.print_line("");
    c.print_line(">>** TRUE NBL BELOW 1 FT/SEC -- V/TN, KE DENSITY, EX & VR are UNDEFINED.");
    c.print_line("");
    return;
  }
  ExitValues exit;  // cleared before the verdict block
  print_verdict(c, m, velocity);
  if (!std::isfinite(m.KEDENSITY) || !std::isfinite(m.KENORMAL)) {
    c.print_line("");
    c.print_line(">>** KE DENSITY TOO LARGE TO COMPUTE -- EX & VR are UNDEFINED.");
    c.print_line("");
    return;
  }
  print_ke_density(c, m);
  print_exit_block(c, p, m, exit, velocity);
  c.print_line("");
}

}  // namespace nbl
