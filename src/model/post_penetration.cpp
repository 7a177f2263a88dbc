// The penetration mode, the KE density of the hole, the energy NBL and the exit angle,
// deflection and remaining velocity of the penetrator.
#include "model/post_penetration.h"

#include <algorithm>
#include <cmath>

#include "model/arithmetic.h"
#include "model/library_maths.h"
#include "model/rounding.h"

namespace nbl {

namespace {

// Kinetic energy in ft-lb of one pound at 1 ft/sec.
constexpr double kKineticEnergyFactor = single(0.0155347f);
constexpr double kPi = single(3.1415927f);

// The largest obliquity treated as normal incidence by the exit angle, degrees.
constexpr double kNormalIncidence = single(0.005f);

// Energy per unit volume of a hole of the projectile's diameter through the plate, at the
// unrounded true NBL and the full projectile weight.
float raw_ke_density(const RunParameters& p, const ModelResults& r) {
  const double half_d = wide(p.D) / 2.0;
  return static_cast<float>((wide(r.NBLTRUERAW) * r.NBLTRUERAW * kKineticEnergyFactor * p.WT) /
                            (half_d * half_d * p.T * kPi));
}

// Normal incidence: the shot leaves normal to the plate, deflected by the whole obliquity.
void set_normal_exit(const RunParameters& p, ExitValues& exit) {
  exit.EX = 0;
  exit.EXRAD = 0;
  exit.EXPRINTED = 0;
  exit.DEF = p.OB;
  exit.DEFRAD = static_cast<float>(p.OB / kDegreesPerRadian);
  exit.DEFPRINTED = 0;
}

// S = SIN(OB) COS(OB), stored.
float deflection_sine(const RunParameters& p, double sine) {
  return static_cast<float>(sine * p.COSOB);
}

// The energy NBL into `exit`, from SIN(OB).
void energy_nbl(const RunParameters& params, const ModelResults& results, double sine,
                float& exit_nbl, float& energy) {
  const float A = static_cast<float>((wide(params.OB) - 45.0) / 45.0 + 1.0);
  const float B = static_cast<float>(sine * 2.0 * params.COSOB);
  const float Y = static_cast<float>(wide(A) / B);
  const float F = static_cast<float>(std::sqrt(2.0 * Y - 1.0) / Y);
  exit_nbl = static_cast<float>(wide(F) * results.NBLTRUERAW);
  energy = R(exit_nbl, 1);
}

// The energy NBL is worked out only above 45 degrees, where the penetration
// mode may be other than 0.
bool has_energy_nbl(const RunParameters& params) {
  return !(params.OB <= 45 || params.USERNBL > 0);
}

// t, the smaller root of X t^2 - t + X = 0, where X = S / Rr.
float deflection_tangent(float S, float r) {
  const float Q = static_cast<float>(wide(r) * r - 1.0);
  const float Rr = static_cast<float>(wide(r) * r + std::sqrt(wide(Q)) * r);
  const float X = static_cast<float>(wide(S) / Rr);
  const float Z = static_cast<float>(1.0 - 4.0 * (wide(X) * X));
  return static_cast<float>((1.0 - std::sqrt(wide(Z))) / (2.0 * X));
}

// r = VS / EXITNBL, at least 1, and the deflection's tangent from it.
float exit_ratio(float velocity, float exit_nbl) {
  return static_cast<float>(wide(velocity) / exit_nbl);
}
float at_least_one(float r) { return r < 1 ? 1.0f : r; }
float exit_tangent(float velocity, float deflection_sine, float exit_nbl) {
  return deflection_tangent(deflection_sine, at_least_one(exit_ratio(velocity, exit_nbl)));
}

// The deflection and exit angles from ATN(t), in degrees.
void set_deflected_exit(const RunParameters& p, double atan_of_tangent, ExitValues& exit) {
  exit.DEF = static_cast<float>(atan_of_tangent * kDegreesPerRadian);
  exit.DEFRAD = static_cast<float>(exit.DEF / kDegreesPerRadian);
  exit.DEFPRINTED = R(exit.DEF, 10);
  exit.EX = static_cast<float>(wide(p.OB) - exit.DEF);
  exit.EXRAD = static_cast<float>(exit.EX / kDegreesPerRadian);
  exit.EXPRINTED = R(exit.EX, 10);
}

// W2, the penetrator's share of the energy left beyond EXITNBL; lowers
// EXITNBL to VS when above it.
float remaining_energy(const RunParameters& p, float velocity, ExitValues& exit) {
  if (velocity < exit.EXITNBL) exit.EXITNBL = velocity;
  const float W = static_cast<float>(wide(velocity) * velocity - wide(exit.EXITNBL) * exit.EXITNBL);
  return static_cast<float>(wide(W) * p.PENWT / p.WT);
}

// VR = COS(DEFRAD) SQR(W2).
void set_remaining_velocity(double cos_of_deflection, float W2, ExitValues& exit) {
  exit.VR = static_cast<float>(cos_of_deflection * std::sqrt(wide(W2)));
  exit.VRPRINTED = R(exit.VR, 1);
}

}  // namespace

ExitBeforeVelocity exit_before_velocity(const RunParameters& params, const ModelResults& results) {
  ExitBeforeVelocity before;
  const bool energy = has_energy_nbl(params);
  const bool deflected = params.OB > kNormalIncidence;
  if (!energy && !deflected) return before;
  const double sine = maths::sin(wide(params.OBRAD));
  if (energy) energy_nbl(params, results, sine, before.energy_exit_nbl, before.energy_nbl);
  if (deflected) before.deflection_sine = deflection_sine(params, sine);
  return before;
}

void set_penetration_mode(const RunParameters& params, ModelResults& results) {
  const float velocity = R(params.VS, 1);
  if (!has_energy_nbl(params)) {
    results.PENMODE = 0;
  } else if (results.NBLTRUE == results.NBLNF) {
    results.PENMODE = -1;
  } else if (velocity >= results.NBLNF) {
    results.PENMODE = -2;
  } else {
    results.PENMODE = 1;
  }
}

void compute_ke_density(const RunParameters& params, ModelResults& results) {
  const float raw = raw_ke_density(params, results);
  results.KEDENSITY = R(raw, 1);
  // The product is stored before it is rounded.
  results.KENORMAL = R(static_cast<float>(wide(raw) * params.COSOB2), 1);
}

void compute_energy_nbl(const RunParameters& params, const ModelResults& results,
                        ExitValues& exit) {
  energy_nbl(params, results, maths::sin(wide(params.OBRAD)), exit.EXITNBL, exit.ENERGYNBL);
}

void compute_energy_nbl(const ExitBeforeVelocity& before, ExitValues& exit) {
  exit.EXITNBL = before.energy_exit_nbl;
  exit.ENERGYNBL = before.energy_nbl;
}

void compute_exit_angles(const RunParameters& params, ExitValues& exit) {
  ExitBeforeVelocity before;
  if (params.OB > kNormalIncidence)
    before.deflection_sine = deflection_sine(params, maths::sin(wide(params.OBRAD)));
  compute_exit_angles(params, before, exit);
}

void compute_exit_angles(const RunParameters& params, const ExitBeforeVelocity& before,
                         ExitValues& exit) {
  if (params.OB <= kNormalIncidence) {
    set_normal_exit(params, exit);
    return;
  }
  set_deflected_exit(
      params, maths::atan(wide(exit_tangent(params.VS, before.deflection_sine, exit.EXITNBL))),
      exit);
}

void compute_remaining_velocity(const RunParameters& params, ExitValues& exit) {
  const float W2 = remaining_energy(params, params.VS, exit);
  set_remaining_velocity(maths::cos(wide(exit.DEFRAD)), W2, exit);
}

void compute_exits_along_velocity(const RunParameters& params, const ExitBeforeVelocity& before,
                                  const float* velocities, ExitValues* const* exits,
                                  std::size_t count) {
  constexpr std::size_t kStage = 64;
  double stage[kStage];
  float energy[kStage];
  float tangent[kStage];
  float exit_nbl[kStage];
  const bool deflected = params.OB > kNormalIncidence;
  for (std::size_t first = 0; first < count; first += kStage) {
    const std::size_t n = std::min(kStage, count - first);
    const float* const vs = velocities + first;
    ExitValues* const* const exit = exits + first;
    if (deflected) {
      // The tangents from values side by side: plain arithmetic the compiler
      // may do for several velocities in one instruction, each rounded alike.
      for (std::size_t k = 0; k < n; ++k) exit_nbl[k] = exit[k]->EXITNBL;
      for (std::size_t k = 0; k < n; ++k) tangent[k] = exit_ratio(vs[k], exit_nbl[k]);
      for (std::size_t k = 0; k < n; ++k) tangent[k] = at_least_one(tangent[k]);
      for (std::size_t k = 0; k < n; ++k)
        tangent[k] = deflection_tangent(before.deflection_sine, tangent[k]);
      for (std::size_t k = 0; k < n; ++k) stage[k] = maths::atan(wide(tangent[k]));
      for (std::size_t k = 0; k < n; ++k) set_deflected_exit(params, stage[k], *exit[k]);
    } else {
      for (std::size_t k = 0; k < n; ++k) set_normal_exit(params, *exit[k]);
    }
    for (std::size_t k = 0; k < n; ++k) energy[k] = remaining_energy(params, vs[k], *exit[k]);
    for (std::size_t k = 0; k < n; ++k) stage[k] = maths::cos(wide(exit[k]->DEFRAD));
    for (std::size_t k = 0; k < n; ++k) set_remaining_velocity(stage[k], energy[k], *exit[k]);
  }
}

}  // namespace nbl
