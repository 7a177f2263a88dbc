// The entry rules that are not a plain range, each beside the words of what it accepts, and the
// values the dialog derives from the entries. The question table (dialog/questions.h) names
// each rule with its question; the dialog, the batch walk and the sweep tool read it there.
#pragma once

#include <optional>
#include <string>

#include "model/run_limits.h"

namespace nbl {

struct RunParameters;

// Each accept_* takes the typed value as stored in single precision and gives the value to
// store, or nothing when the entry is refused; the *_words beside it say what it accepts.
std::optional<float> accept_diameter(float typed);
// The largest diameter whose size scaling factor stays real and whose cube stays finite.
float largest_diameter();
std::string diameter_words();
// Weights from 1 lb up keep 3 decimals, lighter ones 5.
constexpr float kLightWeightBelow = 1;
constexpr double kLightWeightDecimals = 100000;
std::optional<float> accept_weight(float typed, float D);
bool weight_usable(float WT, float D);  // WT / D^3 stays finite
std::string weight_words(float D);
// Plate thickness limits, calibres. The rule compares with 6.00000001, which single precision
// holds as 6: a plate of 6 calibres passes, and is then held at 5.99999 calibres.
constexpr float kThinnestCalibres = 0.001f;
constexpr float kThickestCalibres = 6.00000001f;
static_assert(kThickestCalibres == 6.0f);
std::optional<float> accept_thickness(float typed, float D);
std::string thickness_words(float D);
// The thinnest and thickest plate of the thickness limit lines, inches, as the dialog prints
// them: 0.001 and 6 calibres of D, each a single-precision product.
float thinnest_plate(float D);
float thickest_plate(float D);
// Shatter thickness at normal: a value up to 1 is rounded, zero or less
// selects the cap's default, above 1 is refused.
std::optional<float> accept_shatter_thickness(float typed, float SOFTCAP, float CAPNUM);
std::string shatter_thickness_words();
// The largest bare-nosed NBL from another source, ft/sec: no higher one is
// reached by any striking velocity.
constexpr float kUserNblMaximum = kMaxStrikingVelocity;
std::optional<float> accept_user_nbl(float typed);
std::string user_nbl_words();

// The steepest obliquity entry, kMaxObliquity, is held as 79.9999.
float limit_obliquity(float OB);

// Derived values, in the order the dialog works them out.
void derive_weight_ratio_and_scale(RunParameters& p);  // WD3, SCALEFAC
float calibres(float T, float D);                      // R(T/D, 1000)
void clamp_thickness(RunParameters& p);                // T at most 5.99999 D
// After the thickness, on both paths: TD of the thickness held, then the clamp.
void derive_thickness_calibres(RunParameters& p);
void derive_angles_and_raw_thickness(RunParameters& p);  // OBRAD, COSOB, COSOB2, TDRAW
// After the windscreen percentage: true with a windscreen; without one the
// multiplier goes back to 1 and is not asked.
bool apply_windscreen_choice(RunParameters& p);
// After the hood percentage: true with a hood, which replaces any AP cap (the
// cap reset); the cap questions are then not asked.
bool apply_hood_choice(RunParameters& p);
// After the AP cap percentage: true with a cap, which zeroes the hood; no cap
// is the cap reset, and the other cap questions are not asked.
bool apply_cap_choice(RunParameters& p);
float cap_base_percent(const RunParameters& p);
// SOFTCAP and CAPMULT from the two hardness answers; the notch answer counts
// only for a hard cap.
void set_cap_hardness(RunParameters& p, bool soft, bool notched);
float decapped(const RunParameters& p);                              // 1 when TD reaches TDECAP
float mk35_shatter_thickness(float OB);                              // TMK35SHAT, calibres
float shatter_thickness_at_obliquity(float TSHAT, float TMK35SHAT);  // TSHATOB
// After the shatter thickness at normal: TSHATOB, and DECAPPED when the plate
// shatters the cap.
void settle_shatter_thickness(RunParameters& p, float TMK35SHAT);
// INTACTOK from the answer; refusing the effect puts INTMULT back to 1.
void set_intact_effect(RunParameters& p, bool allowed);
// TEDGE at OB of 50 or more; nothing below 50 degrees.
std::optional<float> edge_minimum_thickness(const RunParameters& p);
// EDGEHIT, and TEDGE from 50 degrees on (below, TEDGE keeps its last value).
void decide_edge_hit(RunParameters& p);
void derive_penetrator_weight(RunParameters& p);  // PENWT and the destroyed flags
// Every AP cap entry and cap flag back to its start-up value.
void cap_reset(RunParameters& p);
// The edge entries and flags put back when the edge effect is not allowed.
void restore_edge_defaults(RunParameters& p);

}  // namespace nbl
