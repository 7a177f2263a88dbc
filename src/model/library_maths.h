// The double-precision functions of the C library that the model and the tools call, all in one
// place, so that every build gives the native tools' digits. Natively they are the C library's
// own (glibc). The WebAssembly build's C library (musl) rounds the sine, cosine, arc tangent and
// arc cosine differently from glibc for up to 3.4 % of the arguments the model uses (the sine of
// OBRAD); there they are correctly rounded instead, which differs from glibc for at most 0.16 %,
// and the proof (make check-web-maths) shows on every float argument of each call site that no
// difference reaches a value the model stores. exp, log, pow and log10 are the same algorithm in
// both C libraries (for 0.07 % of the sampled arguments of the power law the two differ, in no
// NBL stored from them).
#pragma once

#include <cmath>

#ifdef __EMSCRIPTEN__
#include "model/correctly_rounded.h"
#endif

namespace nbl::maths {

#ifdef __EMSCRIPTEN__
inline double sin(double x) { return correctly_rounded_sin(x); }
inline double cos(double x) { return correctly_rounded_cos(x); }
inline double atan(double x) { return correctly_rounded_atan(x); }
inline double acos(double x) { return correctly_rounded_acos(x); }
#else
inline double sin(double x) { return std::sin(x); }
inline double cos(double x) { return std::cos(x); }
inline double atan(double x) { return std::atan(x); }
inline double acos(double x) { return std::acos(x); }
#endif
inline double exp(double x) { return std::exp(x); }
inline double log(double x) { return std::log(x); }
inline double log10(double x) { return std::log10(x); }
inline double pow(double x, double y) { return std::pow(x, y); }

}  // namespace nbl::maths
