// The results page, in the order it prints. Runs it cannot report (values too
// large to compute, a true NBL below 1 ft/sec) end early with a line saying so.
#include "report/results_page.h"

#include "console/console.h"
#include "console/output_sink.h"
#include "console/stream_sides.h"
#include "model/model_results.h"
#include "model/rounding.h"
#include "model/run_parameters.h"
#include "report/page_values.h"

namespace nbl {

namespace {

// A hood that the plate does not destroy stays on the nose below this thickness, calibres, and
// separates from it from here on (like a type 1 AP cap).
constexpr float kHoodSeparatesFrom = 0.0805f;

// The hood is looked at before the cap, so a run with HOODPCT above 0 is described as having no AP
// cap whatever CAPPCT holds. With 5.1% windscreen and 5.2% hood the text is "No AP Cap"; with a
// cap alone it is "No Hood or Windscreen".
const char* missing_coverings(const RunParameters& p) {
  const bool hood = p.HOODPCT > 0;
  const bool cap = !hood && p.CAPPCT > 0;
  if (p.WSPCT == 0) {
    if (hood) return "No AP Cap or Windscreen";
    return cap ? "No Hood or Windscreen" : "No AP Cap, Hood, or Windscreen";
  }
  // WSPCT is not zero from here on, so neither text names the windscreen.
  if (hood) return "No AP Cap";
  return cap ? "No Hood" : "No AP Cap or Hood";
}

void print_run_echo(Console& c, const RunParameters& p) {
  const float thickness = R(p.T, 1000);
  // The division is done in double and narrowed to float before the rounding, and changing that
  // order can change the last digit printed.
  const float thickness_calibres = R(static_cast<float>(static_cast<double>(p.T) / p.D), 1000);
  c.print_value("Actual Plate Thickness =", thickness, "inch", "inches");
  c.print_value_line(" ---", thickness_calibres, "caliber", "calibers");

  c.print_text("% Elongation =");
  c.print_number(R(p.PE, 1000));
  c.print_value_line("-- Plate Quality (T(STS)/T(Plate w/Same NBL))=", R(p.QUAL, 1000));

  const float diameter = R(p.D, 1000);
  c.print_value_line("Projectile Diameter =", diameter, "inch", "inches");

  // The weight is held as the dialog rounded it; something left the
  // projectile on the plate face when the penetrator weighs less.
  if (p.WT != p.PENWT) {
    c.print_line("A HOOD/CAP/WINDSCREEN SEPARATED OR DECAPPED PENETRATES WITH SHELL UP TO 45 DEG");
    c.print_line("OBLIQUITY. >45 DEG THEY RICOCHET OFF. THEY USUALLY BREAK APART DURING IMPACTS.");
  }
  c.print_text("Projectile Full Weight =");
  c.print_number(p.WT);
  c.print_value_line("lb -- Penetrator Weight > NBL =", p.PENWT, "lb");

  if (p.HOODPCT > 0 || p.CAPPCT > 0) {
    // TDECAP is in calibers, so times the diameter it gives inches. round_to is handed the value
    // already scaled: 0.0805 caliber at 6 inches is 10000 * 0.0805 * 6 = 4830, which stands for
    // 0.483 inch.
    const float decap_inches = round_to(10000 * static_cast<double>(p.TDECAP) * p.D, 10000);
    c.print_value("Decapping Plate Thickness =", decap_inches, "inch", "inches");
    c.print_value_line(" ---", p.TDECAP, "caliber");
  } else {
    // The empty line takes the place of the decapping line, so the lines below keep their position
    // on the page for an uncovered projectile.
    c.print_line("");
  }
  c.print_text("****>>>> ");
  c.print_line(missing_coverings(p));
}

// EDGEDROPUSED is read from the parameters and only the entered drop from the page values, so
// compute_page_values must have run on these same parameters first.
void print_covering_lines(Console& c, const RunParameters& p, const PageValues& v) {
  if (p.WSPCT > 0) {
    c.print_value("% Windscreen Weight =", p.WSPCT, "-- Windscreen");
    c.print_line(p.WSDESTROYED == 1 ? " destroyed on plate face" : " attached (penetrates)");
    c.print_value_line("Windscreen Effects Multiplier =", p.WSMULT);
  }
  if (p.HOODPCT > 0) {
    c.print_value("% Hood       Weight =", p.HOODPCT, "-- Hood");
    // Destruction is decided before thickness. A surviving hood on a plate of 0.08 caliber prints
    // as attached, and on one of 0.1 caliber as separated.
    if (p.HOODDESTROYED == 1) {
      c.print_line(" destroyed on plate face");
    } else {
      // A fixed threshold, not the decapping thickness of a cap.
      c.print_line(p.TD >= kHoodSeparatesFrom ? " separated (penetrates)"
                                              : " attached (penetrates)");
    }
  }
  // All that follows is about the AP cap. The negated comparison also returns for a NaN
  // percentage, which a plain <= 0 would let through.
  if (!(p.CAPPCT > 0)) return;

  c.print_value("% AP Cap     Weight =", p.CAPPCT, "-- AP Cap");
  // Shattered is tested before decapped, so a cap with both flags set prints as shattered.
  if (p.CAPSHAT == 1) {
    c.print_line(" shattered on plate face");
  } else {
    c.print_line(p.DECAPPED == 1 ? " decapped (penetrates)" : " attached (penetrates)");
  }
  c.print_text("AP Cap #: ");
  // Any cap number other than 1 gets the text of cap 2.
  c.print_text(p.CAPNUM == 1 ? "1 = Navy 6-in Mk 35 MOD 5 AP -- "
                             : "2 = Army 76mm (3-in) M62 APC -- ");
  c.print_line(p.SOFTCAP == 1 ? "SOFT/TOUGH" : "HARD");

  const float shatter_inches = R(static_cast<float>(static_cast<double>(p.TSHATOB) * p.D), 10000);
  c.print_value("AP Cap Shatter Plate Thickness =", shatter_inches, "inch", "inches");
  c.print_value_line(" ---", p.TSHATOB, "caliber", "calibers");

  if (p.EDGEOK == 1) {
    c.print_text("Edge Effect % NBL Drop Entered = ");
    c.print_number(v.edge_drop_entered);
    c.print_text("-- % NBL Drop Used = ");
    // Zero is written as fixed text and not through the number printing; the total on the NBL
    // change line treats its zero the same way.
    if (p.EDGEDROPUSED == 0) {
      c.print_line(" 0");
    } else {
      c.print_number_line(p.EDGEDROPUSED);
    }
    c.print_text("Edge Effect Minimum Thickness Used @ OB =");
    // TEDGE is read only from 50 degrees up; exactly 50 prints a thickness.
    if (p.OB < 50) {
      c.print_line(" UNDEFINED -- OB < 50 DEG");
    } else {
      // Calibers to inches again, with the scale multiplied in beforehand: TEDGE 0.25 at 6 inches
      // gives 1000 * 6 * 0.25 = 1500, which stands for 1.5 inches.
      const float edge_inches = round_to(1000 * static_cast<double>(p.D) * p.TEDGE, 1000);
      const float edge_calibres = R(p.TEDGE, 1000);
      c.print_value("", edge_inches, "inch =", "inches =");
      c.print_value_line("", edge_calibres, "caliber", "calibers");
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

// A user NBL above 0 changes the wording and adds its own line, but the M79 line is printed in
// both cases. The model's NBL values are printed as they stand; the page values only tell whether
// the nose-first line shows a number or words.
void print_nbl_lines(Console& c, const RunParameters& p, const ModelResults& m,
                     const PageValues& v) {
  c.print_text("***TRUE Navy Ballistic Limit   =");
  c.print_number(m.NBLTRUE);
  if (p.USERNBL > 0) {
    c.print_line("ft/sec (User NBL + All effects)");
    c.print_line(">>>ALWAYS NOSE-FIRST (NO BASE-FIRST DATA)<<<");
    c.print_value_line("***User Navy Ballistic Limit   =", p.USERNBL, "ft/sec (Baseline AP Shot)");
  } else {
    c.print_line("ft/sec (M79 + All effects)");
    c.print_line(">>>BASE-FIRST IF NBL(True) <= VS < NBL(N.F.)<<<");
  }
  c.print_value_line("***M79  Navy Ballistic Limit   =", m.NBLM79, "ft/sec (Baseline AP Shot)");
  c.print_text("***     Navy B.L. (Nose-First) =");
  if (v.nose_first_printed) {
    c.print_number(m.NBLNF);
    c.print_line("ft/sec (adjusted True NBL)");
  } else {
    c.print_line(" TRUE NAVY B.L. (Never Base-First)");
  }
}

void print_change_line(Console& c, const RunParameters& p, const PageValues& n) {
  // With no covering there is no change to list, so the line is replaced as a whole and the total
  // is never looked at.
  if (p.WSPCT == 0 && p.HOODPCT == 0 && p.CAPPCT == 0) {
    c.print_line("Using Bare-Nose NBL for all computations");
    return;
  }
  c.print_text("% NBL Change: ");
  if (p.WSPCT > 0) {
    c.print_text("Windscrn=");
    c.print_number(n.windscreen_change);
  }
  // The dashes come only when a hood or cap entry follows, so a windscreen alone runs straight
  // into the total.
  if (p.WSPCT > 0 && (p.HOODPCT > 0 || p.CAPPCT > 0)) c.print_text("--");
  if (p.HOODPCT > 0) {
    c.print_text("Hood=");
    c.print_number(n.hood_change);
  }
  if (p.CAPPCT > 0) {
    c.print_text("AP Cap=");
    c.print_number(n.cap_change);
    c.print_text("--Edge=");
    // A negative number gets a space of its own after the equals sign, here and for the total
    // below.
    if (p.EDGEDROPUSED < 0) c.print_text(" ");
    c.print_number(p.EDGEDROPUSED);
  }
  c.print_text(">TOTAL=");
  if (n.total_change == 0) {
    c.print_line(" 0");
    return;
  }
  if (n.total_change < 0) c.print_text(" ");
  c.print_number_line(n.total_change);
}

// The last branch takes every remaining verdict as nose-first, so a Guarded one must not get here;
// the page returns earlier for the two guards that come before the verdict. With a true NBL of
// 2000 and a nose-first NBL of 2200, NF/TN is 1.1: striking at 2100 gives V/TN 1.05 and
// base-first, while 2200 gives 1.1 and nose-first.
void print_verdict(Console& c, const PageValues& v) {
  c.print_line("");
  c.print_value_line("STRIKING VELOCITY/TRUE NBL (V/TN) Ratio =", v.VTN);
  // An impossible penetration ends the block before the NF/TN line, so that ratio is not shown for
  // it.
  if (v.verdict == Verdict::Impossible) {
    c.print_line(">>** TRUE NBL ABOVE MAXIMUM STRIKING VELOCITY -- NO PENETRATION POSSIBLE");
    return;
  }
  if (v.nf_ratio_printed) {
    c.print_value_line("Base-First penetration possible:  NBL(N.F.)/TRUE NBL (NF/TN) Ratio =",
                       v.NFTN);
  } else {
    c.print_line("Base-First penetration not possible:  NBL(N.F.)/TRUE NBL (NF/TN) Ratio = 1");
  }
  if (v.verdict == Verdict::None) {
    c.print_line(">>** COMPLETE PENETRATION DID NOT OCCUR:  V/TN < 1");
  } else if (v.verdict == Verdict::BaseFirst) {
    c.print_line(">>** A BASE-FIRST PENETRATION OCCURRED:  1 <= V/TN < NF/TN");
  } else {
    c.print_line(">>** A NOSE-FIRST PENETRATION OCCURRED:  V/TN >= NF/TN");
  }
}

// Both values come straight from the model results, so the caller must have passed the KE density
// guard. By the printed label the second is the first times the squared cosine of the obliquity:
// at 60 degrees, a quarter of it.
void print_ke_density(Console& c, const ModelResults& m) {
  c.print_line("");
  c.print_line("True NBL Penetration Energy/Hole Volume (KE Density) & KE Density Component for");
  c.print_line("a Normal (Minimum) Hole Size=Cylinder of projectile diameter & plate thickness:");
  c.print_value_line("True NBL Energy/Unit Hole Volume =", m.KEDENSITY,
                     "ft-lbs/in^3 (Total Energy)");
  c.print_value_line("DITTO X [COS(OB)]^2              =", m.KENORMAL,
                     "ft-lbs/in^3 (Normal Component)");
}

void print_exit_lines(Console& c, const PageValues& v) {
  // The exit fields are only meaningful when this flag is set; otherwise they may still hold their
  // cleared values, which would read like real results.
  if (!v.exit_printed) {
    c.print_line(">>** NO COMPLETE PENETRATION -- EX & VR are UNDEFINED.");
    return;
  }
  c.print_value_line("Exit Angle (EX)              =", v.exit.EXPRINTED,
                     "deg (assumed in same plane as OB)");
  c.print_value_line("Deflection Angle (DEF=OB-EX) =", v.exit.DEFPRINTED, "deg");
  c.print_value_line("Remaining Velocity (VR)      =", v.exit.VRPRINTED,
                     "ft/sec (VR of penetrator only)");
}

// PENMODE chooses the formula shown, and exit_printed then decides in print_exit_lines whether
// numbers follow. Mode 0 uses the true NBL, mode 1 is base-first, and the rest, -1 and -2, use the
// energy NBL.
void print_exit_block(Console& c, const ModelResults& m, const PageValues& v) {
  if (m.PENMODE == 0) {
    // Worked through the printed formula: with PENWT equal to WT, VS 2500 and a true NBL of 1500,
    // the root is 2000 ft/sec, which is then multiplied by COS(DEF).
    c.print_line("**OB<=45 penetration, VR=[COS(DEF)]xSQRT[(PENWT/WT)x(VS^2-(TRUE NBL)^2)]");
  } else if (m.PENMODE == 1) {
    c.print_line("Base-First penetration:  Projectile tumbling, any base fuze very rarely works,");
    c.print_line("Remaining Velocity is zero or very low, & Exit Angle is 0-80 degrees at random.");
    // Base-first has no computed exit angle or velocity, so it returns before print_exit_lines.
    return;
  } else {
    c.print_line(
        "ENERGY NBL=NBL using energy estimate to make hole if OB>45 deg (ignore glancing)");
    c.print_text("ENERGY NBL =");
    c.print_number(v.exit.ENERGYNBL);
    c.print_value_line("ft/sec -- ENERGY NBL/TRUE NBL Ratio =", v.energy_ratio);
    c.print_line("**OB>45 & Nose-1st only, VR=[COS(DEF)]xSQRT[(PENWT/WT)x(VS^2-(ENERGY NBL)^2)]");
  }
  print_exit_lines(c, v);
}

}  // namespace

void print_results_page(Console& c, RunParameters& p, const ModelResults& m) {
  // This must come before any printing, because it also sets EDGEDROPUSED in p, which the covering
  // and change lines read.
  const PageValues v = compute_page_values(p, m);
  c.clear_screen();
  c.print_line("BEGIN OUTPUTS:");
  print_run_echo(c, p);
  print_covering_lines(c, p, v);

  c.print_line("");
  c.print_text("Striking Velocity (VS) =");
  c.print_number(v.velocity);
  c.print_text("ft/sec -- ");
  c.print_value_line("Obliquity Angle (OB) =", R(p.OB, 100), "deg");

  c.print_line("");
  // The guards are tested in the order of the page, each just before the first lines whose values
  // it rules out. Every early return prints an empty line first, so the page ends alike on all
  // paths.
  if (v.guard == PageGuard::NblTooLarge) {
    c.print_line(">>** NBL TOO LARGE TO COMPUTE -- V/TN, KE DENSITY, EX & VR are UNDEFINED.");
    c.print_line("");
    return;
  }
  print_nbl_lines(c, p, m, v);
  print_change_line(c, p, v);

  if (v.guard == PageGuard::TrueNblBelowOne) {
    c.print_line("");
    c.print_line(">>** TRUE NBL BELOW 1 FT/SEC -- V/TN, KE DENSITY, EX & VR are UNDEFINED.");
    c.print_line("");
    return;
  }
  print_verdict(c, v);
  // The verdict is already out at this point, since it does not depend on the KE density.
  if (v.guard == PageGuard::KeDensityTooLarge) {
    c.print_line("");
    c.print_line(">>** KE DENSITY TOO LARGE TO COMPUTE -- EX & VR are UNDEFINED.");
    c.print_line("");
    return;
  }
  print_ke_density(c, m);
  print_exit_block(c, m, v);
  c.print_line("");
}

namespace {

// The page reads nothing.
class NoInput final : public InputSide {
 public:
  // These answers exist only because a Console needs an input side; they return at once, so
  // nothing can wait for a user.
  std::string read_line(std::string_view) override { return ""; }
  std::string read_key(std::string_view) override { return "\n"; }
  bool echoes_lines() const override { return false; }
  bool reads_row() const override { return false; }
};

}  // namespace

std::string results_page_text(RunParameters params, const ModelResults& results) {
  StringSink text;
  {
    // The inner scope ends the console and its output before the text is read. The sink is
    // declared outside because the output writes into it and the text is needed afterwards.
    NoInput input;
    StreamOutput output(text, false);
    Console console(input, output);
    print_results_page(console, params, results);
    // Flushing hands over whatever the console still holds before the sink is read.
    console.flush();
  }
  // The transcript's clear screen is a form feed before the page.
  const std::string& page = text.text();
  // Only one leading form feed is dropped. The result is a string of its own, so it does not
  // depend on the local sink.
  return page.empty() || page[0] != '\f' ? page : page.substr(1);
}

}  // namespace nbl
