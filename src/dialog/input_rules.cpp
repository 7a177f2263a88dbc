// Entry rules and derived values of the input dialog.
#include "dialog/input_rules.h"

#include <cmath>

#include "model/coefficient_tables.h"
#include "model/lookups.h"
#include "model/rounding.h"
#include "model/run_parameters.h"

namespace nbl {

namespace {

// A single-precision constant, widened for arithmetic in double.
constexpr double f(float constant) { return constant; }

bool finite_float(double x) { return std::isfinite(static_cast<float>(x)); }

}  // namespace

std::optional<float> accept_diameter(float typed) {
  const float D = R(typed, 1000);  // rounded before the test, so 0.0004 is refused
  if (!(D > 0)) return std::nullopt;
  const double d = D;
  if (!finite_float(d * d * d)) return std::nullopt;
  // The size scaling takes the square root of 1 - 0.04 ln(D/3).
  const float ratio = static_cast<float>(d / f(3));
  if (!(1 - f(0.04f) * std::log(static_cast<double>(ratio)) > 0)) return std::nullopt;
  return D;
}

bool weight_usable(float WT, float D) {
  const double d = D;
  return finite_float(static_cast<double>(WT) / (d * d * d));
}

std::optional<float> accept_weight(float typed, float D) {
  if (typed <= 0) return std::nullopt;
  // 3 decimals from 1 lb up, 5 below; chosen on the typed value.
  const float WT = typed >= 1 ? R(typed, 1000) : R(typed, 100000);
  if (WT == 0 || !weight_usable(WT, D)) return std::nullopt;
  return WT;
}

float calibres(float T, float D) {
  return R(static_cast<float>(static_cast<double>(T) / static_cast<double>(D)), 1000);
}

std::optional<float> accept_thickness(float typed, float D) {
  const float T = R(typed, 1000);
  const float TD = calibres(T, D);
  // 6.00000001 as a single-precision constant is 6: a plate of 6 calibres passes.
  if (!(TD >= 0.001f) || TD > 6.00000001f) return std::nullopt;
  return T;
}

std::optional<float> accept_quality(float typed) {
  if (typed <= 0) return std::nullopt;
  const float QUAL = R(typed, 1000);
  if (QUAL == 0) return std::nullopt;
  return QUAL;
}

std::optional<float> accept_elongation(float typed) {
  if (typed < 10) return std::nullopt;  // tested before rounding: 9.9996 is refused
  return R(typed, 1000);
}

float clamp_elongation(float PE) { return PE > 25 ? 25.0f : PE; }

std::optional<float> accept_obliquity(float typed) {
  if (typed < 0 || typed > 80) return std::nullopt;
  return R(typed, 1000);
}

float limit_obliquity(float OB) { return OB == 80 ? 79.9999f : OB; }

std::optional<float> accept_windscreen_percent(float typed) {
  const float WSPCT = R(typed, 1000);  // rounded before the range test
  if (WSPCT < 0 || WSPCT > 25) return std::nullopt;
  return WSPCT;
}

std::optional<float> accept_multiplier(float typed) {
  if (typed <= 0) return std::nullopt;
  return R(typed, 1000);
}

std::optional<float> accept_covering_percent(float typed) {
  if (typed < 0 || typed > 50) return std::nullopt;  // tested before rounding
  return R(typed, 1000);
}

std::optional<float> accept_cap_number(float typed) {
  if (typed < 1 || typed > 2 || !is_whole(typed)) return std::nullopt;
  return typed;
}

std::optional<float> accept_decapping_thickness(float typed) {
  if (typed < 0.0301f || typed > 0.25f) return std::nullopt;
  return R(typed, 10000);
}

std::optional<float> accept_shatter_thickness(float typed, float SOFTCAP, float CAPNUM) {
  if (typed > 1) return std::nullopt;
  if (typed > 0) return R(typed, 1000);
  if (SOFTCAP == 1) return 0.33f;
  return CAPNUM == 2 ? 0.528f : 0.66f;
}

std::optional<float> accept_edge_drop(float typed) {
  if (typed >= 0) return std::nullopt;
  return R(typed, 1000);
}

std::optional<float> accept_edge_thickness_multiplier(float typed) {
  if (typed <= 0.1f || typed > 2.0f) return std::nullopt;
  return R(typed, 1000);
}

std::optional<float> accept_user_nbl(float typed) {
  if (!is_whole(typed)) return std::nullopt;
  if (typed > 0 && typed <= 3500) return typed;
  if (typed > 3500) return std::nullopt;
  return 0.0f;  // zero or less: no user NBL
}

std::optional<float> accept_velocity(float typed) {
  if (typed <= 0 || typed > 3500 || !is_whole(typed)) return std::nullopt;
  return typed;
}

void derive_weight_ratio_and_scale(RunParameters& p) {
  const double d = p.D;
  p.WD3 = static_cast<float>(static_cast<double>(p.WT) / (d * d * d));
  const float ratio = static_cast<float>(d / f(3));
  p.SCALEFAC = static_cast<float>(std::sqrt(1 - f(0.04f) * std::log(static_cast<double>(ratio))));
}

void clamp_thickness(RunParameters& p) {
  if (p.TD >= 6) {
    p.T = static_cast<float>(f(5.99999f) * p.D);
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
  p.COSOB = static_cast<float>(std::cos(static_cast<double>(p.OBRAD)));
  p.COSOB2 = static_cast<float>(static_cast<double>(p.COSOB) * p.COSOB);
  p.TDRAW = static_cast<float>(static_cast<double>(p.T) / p.D);
}

bool apply_windscreen_choice(RunParameters& p) {
  if (p.WSPCT != 0) return true;
  p.WSMULT = reset_value::MULTIPLIER;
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
    p.CAPMULT = 0.5f;
  } else {
    p.CAPMULT = notched ? 0.75f : 0.6f;
  }
}

float decapped(const RunParameters& p) { return p.TD >= p.TDECAP ? 1.0f : 0.0f; }

float mk35_shatter_thickness(float OB) {
  const double ob = OB;
  double thickness;
  if (OB > 65) {
    thickness = f(0.42f);
  } else if (OB > 55) {
    thickness = f(0.44f) - (f(0.002f) * ob - f(0.11f));  // order fixed as the rule is written
  } else {
    thickness = f(0.66f) - f(0.004f) * ob;
  }
  return R(static_cast<float>(thickness), 1000);
}

float shatter_thickness_at_obliquity(float TSHAT, float TMK35SHAT) {
  // The Mk 35 curve scaled to the cap's thickness at normal: K = 1000/0.66.
  const double K = static_cast<float>(1000 / f(0.66f));
  return round_to(K * TSHAT * TMK35SHAT, 1000);
}

void settle_shatter_thickness(RunParameters& p, float TMK35SHAT) {
  p.TSHATOB = shatter_thickness_at_obliquity(p.TSHAT, TMK35SHAT);
  // A plate that shatters the cap also knocks it off.
  if (p.TD >= p.TSHATOB) p.DECAPPED = 1;
}

void set_intact_effect(RunParameters& p, bool allowed) {
  p.INTACTOK = allowed ? 1.0f : 0.0f;
  if (!allowed) p.INTMULT = reset_value::MULTIPLIER;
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
  } else if (p.TD >= 0.1f && p.HOODPCT > 0) {
    p.PENWT = remaining(static_cast<double>(p.HOODPCT) + p.WSPCT);
    p.HOODDESTROYED = 1;
    p.WSDESTROYED = 1;
  } else if (p.TD >= 0.03f && p.WSPCT > 0) {
    p.PENWT = remaining(p.WSPCT);
    p.WSDESTROYED = 1;
  }
}

void restore_edge_defaults(RunParameters& p) {
  p.EDGEOK = 0;
  p.EDGEHIT = 0;
  p.EDGEDROP = reset_value::EDGEDROP;
  p.EDGETMULT = reset_value::EDGETMULT;
  p.EDGEDROPUSED = 0;
}

void cap_reset(RunParameters& p) {
  p.CAPPCT = 0;
  p.CAPNUM = 0;
  p.SOFTCAP = 0;
  p.CAPMULT = 0.6f;
  p.CAPBASEPCT = p.CAP1BASEPCT;
  p.TDECAP = reset_value::TDECAP;
  p.SHATMULT = 1;
  p.TSHAT = reset_value::TSHAT;
  p.TSHATOB = 0;
  p.INTMULT = 1;
  p.EDGEDROP = reset_value::EDGEDROP;
  p.EDGETMULT = reset_value::EDGETMULT;
  p.DECAPPED = 0;
  p.EDGEHIT = 0;
  p.CAPSHAT = 0;
  p.EDGEDROPUSED = 0;
}

}  // namespace nbl
