// Entry rules that are not a plain range, their words, and the derived values of the input
// dialog.
#include "dialog/input_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "console/number_text.h"
#include "dialog/range_rule.h"
#include "model/arithmetic.h"
#include "model/coefficient_tables.h"
#include "model/library_maths.h"
#include "model/lookups.h"
#include "model/rounding.h"
#include "model/run_parameters.h"

namespace nbl {

namespace {

bool finite_float(double x) { return std::isfinite(static_cast<float>(x)); }

// The size scaling factor is the square root of 1 - 0.04 ln(D/3), 3 inches being the M79's
// diameter; it must stay real, which bounds the diameter.
constexpr float kScaleReference = 3;
constexpr float kScaleSlope = 0.04f;

constexpr float kThickestHeldCalibres = 5.99999f;

constexpr float kObliquityHeldAs = 79.9999f;

// Cap shatter thickness at normal, calibres: the largest entry, and the defaults that an entry
// of zero or less selects. The 6-inch Mk 35 MOD 5 cap (cap 1) shatters at 0.66 calibre at
// normal; its curve over the obliquity starts there too.
constexpr float kShatterMaximum = 1;
constexpr float kMk35ShatterAtNormal = 0.66f;
constexpr float kHardCap2ShatterAtNormal = 0.528f;
constexpr float kSoftCapShatterAtNormal = 0.33f;

// The shattered-cap weight-change multiplier CAPMULT by hardness: soft/tough, hard, and hard
// with a deeply notched edge or a face of 600 Brinell and up.
constexpr float kSoftCapMult = 0.5f;
constexpr float kHardCapMult = 0.6f;
constexpr float kNotchedCapMult = 0.75f;

// The plate thicknesses from which the plate face destroys a hood and a windscreen, calibres.
constexpr float kHoodDestroyedFrom = 0.1f;
constexpr float kWindscreenDestroyedFrom = 0.03f;

}  // namespace

std::optional<float> accept_diameter(float typed) {
  const float D = R(typed, kThreeDecimals);  // rounded before the test, so 0.0004 is refused
  if (!(D > 0)) return std::nullopt;
  const double d = D;
  if (!finite_float(d * d * d)) return std::nullopt;
  const float ratio = static_cast<float>(d / single(kScaleReference));
  if (!(1 - single(kScaleSlope) * maths::log(static_cast<double>(ratio)) > 0)) return std::nullopt;
  return D;
}

float largest_diameter() {
  const double scaling = kScaleReference * maths::exp(1 / single(kScaleSlope));
  const double cube = std::cbrt(static_cast<double>(std::numeric_limits<float>::max()));
  return static_cast<float>(std::min(scaling, cube));
}

std::string diameter_words() {
  return "above 0 inches after rounding to " + rounding_step_words(kThreeDecimals) +
         ", up to about " + format_number(largest_diameter());
}

bool weight_usable(float WT, float D) {
  const double d = D;
  return finite_float(static_cast<double>(WT) / (d * d * d));
}

std::optional<float> accept_weight(float typed, float D) {
  if (typed <= 0) return std::nullopt;
  // 3 decimals from 1 lb up, 5 below; chosen on the typed value.
  const float WT =
      typed >= kLightWeightBelow ? R(typed, kThreeDecimals) : R(typed, kLightWeightDecimals);
  if (WT == 0 || !weight_usable(WT, D)) return std::nullopt;
  return WT;
}

std::string weight_words(float D) {
  // Bounded by its rounding and by WT / D^3, which must stay finite.
  const double d = D;
  const double ratio_bound = static_cast<double>(std::numeric_limits<float>::max()) * d * d * d;
  const double largest =
      std::min(static_cast<double>(largest_roundable(kThreeDecimals)), ratio_bound);
  return "above 0 pounds after rounding to " + rounding_step_words(kThreeDecimals) + " (below " +
         format_number(kLightWeightBelow) + " pound to " +
         rounding_step_words(kLightWeightDecimals) + "), up to about " +
         format_number(static_cast<float>(largest));
}

float calibres(float T, float D) {
  return R(static_cast<float>(static_cast<double>(T) / static_cast<double>(D)), kThreeDecimals);
}

std::optional<float> accept_thickness(float typed, float D) {
  const float T = R(typed, kThreeDecimals);
  const float TD = calibres(T, D);
  if (!(TD >= kThinnestCalibres) || TD > kThickestCalibres) return std::nullopt;
  return T;
}

float thinnest_plate(float D) { return static_cast<float>(single(kThinnestCalibres) * D); }

float thickest_plate(float D) { return static_cast<float>(single(kThickestCalibres) * D); }

std::string thickness_words(float D) {
  return format_number(kThinnestCalibres) + " to " + format_number(kThickestCalibres) +
         " calibers of the " + format_number(D) + "-inch diameter: about " +
         format_number(thinnest_plate(D)) + " to " + format_number(thickest_plate(D)) +
         " inches, rounded to " + rounding_step_words(kThreeDecimals);
}

float limit_obliquity(float OB) { return OB == kMaxObliquity ? kObliquityHeldAs : OB; }

std::optional<float> accept_shatter_thickness(float typed, float SOFTCAP, float CAPNUM) {
  if (typed > kShatterMaximum) return std::nullopt;
  if (typed > 0) return R(typed, kThreeDecimals);
  if (SOFTCAP == 1) return kSoftCapShatterAtNormal;
  return CAPNUM == 2 ? kHardCap2ShatterAtNormal : kMk35ShatterAtNormal;
}

std::string shatter_thickness_words() {
  return "at most " + format_number(kShatterMaximum) +
         (kShatterMaximum <= 1 ? " caliber" : " calibers") + " (0 or less: the cap's default)";
}

std::optional<float> accept_user_nbl(float typed) {
  if (!is_whole(typed)) return std::nullopt;
  if (typed > 0 && typed <= kUserNblMaximum) return typed;
  if (typed > kUserNblMaximum) return std::nullopt;
  return 0.0f;  // zero or less: no user NBL
}

std::string user_nbl_words() {
  return "a whole number up to " + format_number(kUserNblMaximum) + " ft/sec (0 or less: none)";
}

void derive_weight_ratio_and_scale(RunParameters& p) {
  const double d = p.D;
  p.WD3 = static_cast<float>(static_cast<double>(p.WT) / (d * d * d));
  const float ratio = static_cast<float>(d / single(kScaleReference));
  p.SCALEFAC = static_cast<float>(
      std::sqrt(1 - single(kScaleSlope) * maths::log(static_cast<double>(ratio))));
}

void clamp_thickness(RunParameters& p) {
  if (p.TD >= kThickestCalibres) {
    p.T = static_cast<float>(single(kThickestHeldCalibres) * p.D);
    p.TD = calibres(p.T, p.D);
  }
}

void derive_thickness_calibres(RunParameters& p) {
  p.TD = calibres(p.T, p.D);
  clamp_thickness(p);
}

void derive_angles_and_raw_thickness(RunParameters& p) {
  // The conversion to radians uses pi as a double constant.
  p.OBRAD = static_cast<float>(static_cast<double>(p.OB) * 3.1415927 / 180);
  p.COSOB = static_cast<float>(maths::cos(static_cast<double>(p.OBRAD)));
  p.COSOB2 = static_cast<float>(static_cast<double>(p.COSOB) * p.COSOB);
  p.TDRAW = static_cast<float>(static_cast<double>(p.T) / p.D);
}

bool apply_windscreen_choice(RunParameters& p) {
  if (p.WSPCT != 0) return true;
  p.WSMULT = kStartupParameters.WSMULT;
  return false;
}

bool apply_hood_choice(RunParameters& p) {
  if (!(p.HOODPCT > 0)) return false;
  cap_reset(p);
  return true;
}

bool apply_cap_choice(RunParameters& p) {
  if (p.CAPPCT == 0) {
    cap_reset(p);
    return false;
  }
  p.HOODPCT = 0;
  return true;
}

float cap_base_percent(const RunParameters& p) {
  return p.CAPNUM == 2 ? p.CAP2BASEPCT : p.CAP1BASEPCT;
}

void set_cap_hardness(RunParameters& p, bool soft, bool notched) {
  p.SOFTCAP = soft ? 1.0f : 0.0f;
  if (soft) {
    p.CAPMULT = kSoftCapMult;
  } else {
    p.CAPMULT = notched ? kNotchedCapMult : kHardCapMult;
  }
}

float decapped(const RunParameters& p) { return p.TD >= p.TDECAP ? 1.0f : 0.0f; }

float mk35_shatter_thickness(float OB) {
  const double ob = OB;
  double thickness;
  if (OB > 65) {
    thickness = single(0.42f);
  } else if (OB > 55) {
    thickness = single(0.44f) - (single(0.002f) * ob - single(0.11f));  // order fixed as written
  } else {
    thickness = single(kMk35ShatterAtNormal) - single(0.004f) * ob;
  }
  return R(static_cast<float>(thickness), 1000);
}

float shatter_thickness_at_obliquity(float TSHAT, float TMK35SHAT) {
  // The Mk 35 curve scaled to the cap's thickness at normal: K = 1000/0.66.
  const double K = static_cast<float>(1000 / single(kMk35ShatterAtNormal));
  return round_to(K * TSHAT * TMK35SHAT, 1000);
}

void settle_shatter_thickness(RunParameters& p, float TMK35SHAT) {
  p.TSHATOB = shatter_thickness_at_obliquity(p.TSHAT, TMK35SHAT);
  // A plate that shatters the cap also knocks it off.
  if (p.TD >= p.TSHATOB) p.DECAPPED = 1;
}

void set_intact_effect(RunParameters& p, bool allowed) {
  p.INTACTOK = allowed ? 1.0f : 0.0f;
  if (!allowed) p.INTMULT = kStartupParameters.INTMULT;
}

std::optional<float> edge_minimum_thickness(const RunParameters& p) {
  if (!(p.OB >= kEdgeMinimumFirstOB)) return std::nullopt;
  return lookup_edge_minimum(p.OB, p.EDGETMULT, p.PE);
}

void decide_edge_hit(RunParameters& p) {
  const std::optional<float> minimum = edge_minimum_thickness(p);
  if (!minimum) {
    p.EDGEHIT = 0;  // under 50 degrees; TEDGE keeps its last value
    return;
  }
  p.TEDGE = *minimum;
  p.EDGEHIT = p.TD >= p.TEDGE ? 1.0f : 0.0f;
}

void derive_penetrator_weight(RunParameters& p) {
  p.PENWT = p.WT;
  p.WSDESTROYED = 0;
  p.HOODDESTROYED = 0;
  // What the plate face strips off goes; the rest penetrates with the shell.
  // Rounded to 3 decimals, a weight kept to 5 decimals below 1 lb could come
  // out above the full weight (0.01485 lb less 0.1 % gives 0.015): the
  // penetrator never weighs more than the projectile.
  auto remaining = [&p](double stripped_percent) {
    const float rounded = round_to((1 - stripped_percent / 100) * 1000 * p.WT, 1000);
    return rounded > p.WT ? p.WT : rounded;
  };
  if (p.CAPPCT > 0 && p.TD >= p.TSHATOB) {
    p.PENWT = remaining(static_cast<double>(p.CAPPCT) + p.WSPCT);
    p.WSDESTROYED = 1;
  } else if (p.TD >= kHoodDestroyedFrom && p.HOODPCT > 0) {
    p.PENWT = remaining(static_cast<double>(p.HOODPCT) + p.WSPCT);
    p.HOODDESTROYED = 1;
    p.WSDESTROYED = 1;
  } else if (p.TD >= kWindscreenDestroyedFrom && p.WSPCT > 0) {
    p.PENWT = remaining(p.WSPCT);
    p.WSDESTROYED = 1;
  }
}

void restore_edge_defaults(RunParameters& p) {
  for (float RunParameters::*field :
       {&RunParameters::EDGEOK, &RunParameters::EDGEHIT, &RunParameters::EDGEDROP,
        &RunParameters::EDGETMULT, &RunParameters::EDGEDROPUSED}) {
    p.*field = kStartupParameters.*field;
  }
}

void cap_reset(RunParameters& p) {
  using P = RunParameters;
  for (float P::*field :
       {&P::CAPPCT, &P::CAPNUM, &P::SOFTCAP, &P::CAPMULT, &P::TDECAP, &P::SHATMULT, &P::TSHAT,
        &P::TSHATOB, &P::INTMULT, &P::EDGEDROP, &P::EDGETMULT, &P::DECAPPED, &P::EDGEHIT,
        &P::CAPSHAT, &P::EDGEDROPUSED}) {
    p.*field = kStartupParameters.*field;
  }
  p.CAPBASEPCT = cap_base_percent(p);  // no cap chosen: cap 1's
}

}  // namespace nbl
