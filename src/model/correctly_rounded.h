// Correctly rounded sine, cosine, arc tangent and arc cosine: the double nearest the exact
// value, from a double-double evaluation (about 100 bits) and a test that its rounding is
// certain. The WebAssembly build uses them in place of its C library's (see library_maths.h).
#pragma once

namespace nbl {

// The double nearest the exact value, and whether that is certain: uncertain only when the
// exact value lies within the evaluation's error bound (2^-90 of it) of a midpoint between two
// doubles, and the result is then the nearer by the double-double value. The proofs count the
// uncertain ones; none occurs on the arguments the model uses.
struct Rounded {
  double value;
  bool certain;
};

// Radians for |x| up to 2^20; beyond, the C library's, uncertain.
Rounded rounded_sin(double x);
Rounded rounded_cos(double x);
Rounded rounded_atan(double x);
Rounded rounded_acos(double x);

inline double correctly_rounded_sin(double x) { return rounded_sin(x).value; }
inline double correctly_rounded_cos(double x) { return rounded_cos(x).value; }
inline double correctly_rounded_atan(double x) { return rounded_atan(x).value; }
inline double correctly_rounded_acos(double x) { return rounded_acos(x).value; }

}  // namespace nbl
