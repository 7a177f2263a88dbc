// What the results page reports beyond the NBL values: the penetration mode and KE density,
// worked out after the model, and the energy NBL, exit and deflection angles and remaining
// velocity, worked out on the page where it needs them.
#pragma once

#include <cstddef>

#include "model/model_results.h"
#include "model/run_parameters.h"

namespace nbl {

// The exit quantities of one results page. The page sets EXITNBL to NBLTRUERAW, clears the rest
// before its verdict block, and calls the computations below at its points.
struct ExitValues {
  float EXITNBL = 0;     // unrounded limit velocity that governs exit, ft/sec
  float ENERGYNBL = 0;   // energy NBL, whole ft/sec
  float DEF = 0;         // deflection angle, degrees
  float DEFRAD = 0;      // deflection angle, radians
  float DEFPRINTED = 0;  // R(DEF, 10)
  float EX = 0;          // exit angle, degrees
  float EXRAD = 0;       // exit angle, radians
  float EXPRINTED = 0;   // R(EX, 10)
  float VR = 0;          // remaining velocity of the penetrator, unrounded, ft/sec
  float VRPRINTED = 0;   // R(VR, 1)
};

// What the exit quantities read that does not depend on the striking velocity, for runs that
// differ only in it: the energy NBL (above 45 degrees) and SIN(OB) COS(OB) of the deflection.
struct ExitBeforeVelocity {
  float energy_exit_nbl = 0;  // EXITNBL as compute_energy_nbl leaves it
  float energy_nbl = 0;       // ENERGYNBL
  float deflection_sine = 0;  // S of the deflection's root
};
ExitBeforeVelocity exit_before_velocity(const RunParameters& params, const ModelResults& results);

// PENMODE: 0 never base-first, -1 no base-first range, -2 at or above the nose-first limit,
// 1 base-first.
void set_penetration_mode(const RunParameters& params, ModelResults& results);

// KEDENSITY and KENORMAL, whole ft-lbs/in^3.
void compute_ke_density(const RunParameters& params, ModelResults& results);

// ENERGYNBL, replacing EXITNBL by the unrounded energy NBL. Only above 45 degrees.
void compute_energy_nbl(const RunParameters& params, const ModelResults& results, ExitValues& exit);

// The same from what reads no velocity.
void compute_energy_nbl(const ExitBeforeVelocity& before, ExitValues& exit);

// DEF and EX from VS and EXITNBL. Only when the striking velocity reaches NBLTRUE.
void compute_exit_angles(const RunParameters& params, ExitValues& exit);
void compute_exit_angles(const RunParameters& params, const ExitBeforeVelocity& before,
                         ExitValues& exit);

// VR from VS, EXITNBL and DEFRAD, after the angles; lowers EXITNBL to VS when above it.
void compute_remaining_velocity(const RunParameters& params, ExitValues& exit);

// Both of them at several striking velocities of runs that differ only in it
// (the run in `params`, its VS unread): exits[k] exactly as the two give it
// with VS at velocities[k], worked out stage by stage over all of them so
// that the divisions, roots and library calls of different velocities
// overlap rather than wait on each other.
void compute_exits_along_velocity(const RunParameters& params, const ExitBeforeVelocity& before,
                                  const float* velocities, ExitValues* const* exits,
                                  std::size_t count);

}  // namespace nbl
