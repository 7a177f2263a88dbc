// One side of the proof that the WebAssembly build computes the model's library functions as the
// native build does, on the arguments the model uses. For each argument of a call site of the
// model the WebAssembly build writes three results per function: the model's own (through
// library_maths.h), its C library's (musl) and the correctly rounded one; the native build reads
// them, computes its C library's (glibc, which the model's own is there) and the correctly
// rounded ones, and counts where they differ, as doubles and as the single-precision values the
// model stores from them.
//
// usage: nbl_maths_proof sites
//          the call sites and their argument counts
//        nbl_maths_proof values SITE FIRST COUNT STRIDE FILE     (the WebAssembly build)
//          the results for arguments FIRST + k * STRIDE of the site, into FILE
//        nbl_maths_proof compare SITE FIRST COUNT STRIDE FILE    (the native build)
//          the same arguments against the results read from FILE; prints the tallies
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dialog/input_rules.h"
#include "model/arithmetic.h"
#include "model/coefficient_tables.h"
#include "model/correctly_rounded.h"
#include "model/library_maths.h"
#include "model/rounding.h"
#include "model/run_parameters.h"
#include "number_samples.h"
#include "zone/angles.h"

namespace {

using nbl::proof::float_of;
using nbl::proof::mixed;

std::uint32_t bits_of(float v) {
  std::uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// The three evaluations of a function for one argument.
enum Evaluation { kModel, kLibrary, kExact, kEvaluations };

// A call site: its arguments by index, the functions it calls and the values the model stores
// from their results.
struct Site {
  const char* name;
  const char* what;  // the arguments, in words
  std::uint64_t count;
  std::vector<const char*> functions;
  std::vector<const char*> stored;
  // Whether there is a correctly rounded evaluation: for the logarithm and the power the model
  // uses the C library's in both builds, and the proof compares those alone.
  bool correctly_rounded;
  // The results of each function for argument i by one evaluation, and whether the correctly
  // rounded ones were all certain.
  void (*evaluate)(std::uint64_t i, Evaluation e, double* results, bool& certain);
  // The stored values from one evaluation's results, as floats (NaN where the model stores none).
  void (*store)(std::uint64_t i, const double* results, float* stored);
  // The arguments of index i, in words.
  std::string (*arguments)(std::uint64_t i);
};

std::string hex(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", x);
  return text;
}

double by(Evaluation e, double x, double (*model)(double), double (*library)(double),
          nbl::Rounded (*exact)(double), bool& certain) {
  if (e == kModel) return model(x);
  if (e == kLibrary) return library(x);
  const nbl::Rounded r = exact(x);
  certain = certain && r.certain;
  return r.value;
}

double sine(Evaluation e, double x, bool& c) {
  return by(
      e, x, nbl::maths::sin, [](double v) { return std::sin(v); }, nbl::rounded_sin, c);
}
double cosine(Evaluation e, double x, bool& c) {
  return by(
      e, x, nbl::maths::cos, [](double v) { return std::cos(v); }, nbl::rounded_cos, c);
}
double arc_tangent(Evaluation e, double x, bool& c) {
  return by(
      e, x, nbl::maths::atan, [](double v) { return std::atan(v); }, nbl::rounded_atan, c);
}
double arc_cosine(Evaluation e, double x, bool& c) {
  return by(
      e, x, nbl::maths::acos, [](double v) { return std::acos(v); }, nbl::rounded_acos, c);
}

// Every obliquity the dialog holds: 0 to 80 degrees typed to 3 decimals, 80 held as 79.9999.
constexpr std::uint64_t kObliquities = 80001;

nbl::RunParameters obliquity_run(std::uint64_t i) {
  nbl::RunParameters p;
  nbl::set_startup_values(p);
  p.OB = nbl::limit_obliquity(nbl::R(static_cast<float>(static_cast<double>(i) / 1000), 1000));
  nbl::derive_angles_and_raw_thickness(p);
  return p;
}

// The tangent of the deflection lies from 0 to 1; the deflection from 0 to 45 degrees.
constexpr std::uint32_t kLargestTangent = 0x3f800000;     // 1
constexpr std::uint32_t kLargestDeflection = 0x3f490fdc;  // 0.7853982, above pi/4
// The half-sine correction's angle runs from 0 to 180 degrees in each band that has one; below 0
// (by rounding at a band's lower limit) its sine is negative whatever its last digit, and the
// model stores 0.
constexpr std::uint32_t kLargestBandAngle = 0x43350000;  // 181

std::uint32_t first_ratio() { return bits_of(static_cast<float>(0.001 / 3)); }
std::uint32_t last_ratio() { return bits_of(static_cast<float>(nbl::largest_diameter() / 3.0)); }

// QUAL typed to 3 decimals and TDRAW, T/D of two typed values, as random floats of their ranges.
struct PowerArguments {
  double base, exponent;
  float BANDCOEF;
};

PowerArguments power_arguments(std::uint64_t i) {
  const std::uint64_t r = mixed(i);
  const double unit = static_cast<double>(r >> 11) * 0x1p-53;
  float QUAL = 1;
  if (i % 5 == 1 || i % 5 == 2) QUAL = nbl::R(static_cast<float>(0.5 + unit), 1000);
  if (i % 5 == 3) QUAL = nbl::R(static_cast<float>(0.001 * std::exp2(unit * 23.3)), 1000);
  const std::uint64_t s = mixed(r);
  float TDRAW;
  if (s % 2 == 0) {  // any float of the range
    const std::uint32_t lo = bits_of(0.001f), hi = bits_of(6.0f);
    TDRAW = float_of(lo + static_cast<std::uint32_t>((s >> 1) % (hi - lo + 1)));
  } else {
    TDRAW = static_cast<float>(0.001 + 5.999 * static_cast<double>(s >> 11) * 0x1p-53);
  }
  static const nbl::CoefficientTables tables = [] {
    nbl::CoefficientTables t;
    nbl::fill_thickness_and_covering_tables(t);
    return t;
  }();
  int b = 1;  // the band's rule of lookup_band
  while (b < nbl::kBandCount && tables.TDBANDS[b - 1].TDTOP < TDRAW) ++b;
  const nbl::ThicknessBand& band = tables.TDBANDS[b - 1];
  return {nbl::wide(QUAL) * TDRAW, nbl::wide(band.BANDEXP), band.BANDCOEF};
}

// The zone's belt obliquity: a fall of 0 to 70 degrees and an attitude typed to 3 decimals.
struct BeltArguments {
  double fall;
  nbl::zone::BeltAttitude belt;
};

BeltArguments belt_arguments(std::uint64_t i) {
  const std::uint64_t r = mixed(i);
  const double u1 = static_cast<double>(r >> 11) * 0x1p-53;
  const std::uint64_t s = mixed(r);
  const double u2 = static_cast<double>(s >> 11) * 0x1p-53;
  const double u3 = static_cast<double>(mixed(s) >> 11) * 0x1p-53;
  return {70 * u1, {std::round(90000 * u2 - 45000) / 1000, std::round(90000 * u3) / 1000}};
}

constexpr double kPi = 3.14159265358979323846;  // as the zone's angles have it

const Site kSites[] = {
    {"obliquity",
     "every obliquity of the dialog: OBRAD",
     kObliquities,
     {"cos", "sin"},
     {"COSOB", "sin(OB) COSOB", "2 sin(OB) COSOB"},
     true,
     [](std::uint64_t i, Evaluation e, double* v, bool& c) {
       const double x = nbl::wide(obliquity_run(i).OBRAD);
       v[0] = cosine(e, x, c);
       v[1] = sine(e, x, c);
     },
     [](std::uint64_t, const double* v, float* s) {
       const float COSOB = static_cast<float>(v[0]);
       s[0] = COSOB;
       s[1] = static_cast<float>(v[1] * COSOB);
       s[2] = static_cast<float>(v[1] * 2.0 * COSOB);
     },
     [](std::uint64_t i) {
       return "OB " + std::to_string(obliquity_run(i).OB) + ", OBRAD " +
              hex(obliquity_run(i).OBRAD);
     }},
    {"deflection",
     "every float t from 0 to 1: the deflection's tangent",
     kLargestTangent + 1,
     {"atan"},
     {"DEF"},
     true,
     [](std::uint64_t i, Evaluation e, double* v, bool& c) {
       v[0] = arc_tangent(e, float_of(static_cast<std::uint32_t>(i)), c);
     },
     [](std::uint64_t, const double* v, float* s) {
       s[0] = static_cast<float>(v[0] * nbl::kDegreesPerRadian);
     },
     [](std::uint64_t i) { return "t " + hex(float_of(static_cast<std::uint32_t>(i))); }},
    {"exit",
     "every float DEFRAD from 0 to pi/4: the remaining velocity's cosine",
     kLargestDeflection + 1,
     {"cos"},
     {},
     true,
     [](std::uint64_t i, Evaluation e, double* v, bool& c) {
       v[0] = cosine(e, float_of(static_cast<std::uint32_t>(i)), c);
     },
     nullptr,
     [](std::uint64_t i) { return "DEFRAD " + hex(float_of(static_cast<std::uint32_t>(i))); }},
    {"band",
     "every float angle from 0 to 181 degrees: the band correction's sine",
     kLargestBandAngle + 1,
     {"sin"},
     {"sine of the band correction"},
     true,
     [](std::uint64_t i, Evaluation e, double* v, bool& c) {
       v[0] = sine(e, float_of(static_cast<std::uint32_t>(i)) / nbl::kDegreesPerRadian, c);
     },
     [](std::uint64_t, const double* v, float* s) {
       const float sine_value = static_cast<float>(v[0]);
       s[0] = sine_value < 0 ? 0 : sine_value;
     },
     [](std::uint64_t i) { return "angle " + hex(float_of(static_cast<std::uint32_t>(i))); }},
    {"scale",
     "every float D/3 of a diameter the dialog accepts: the size scaling's logarithm",
     0,
     {"log"},
     {"SCALEFAC (NaN: refused)"},
     false,
     [](std::uint64_t i, Evaluation e, double* v, bool&) {
       const double x = float_of(first_ratio() + static_cast<std::uint32_t>(i));
       v[0] = e == kModel ? nbl::maths::log(x) : std::log(x);  // the same function in both
     },
     [](std::uint64_t, const double* v, float* s) {
       const double under_root = 1 - nbl::single(0.04f) * v[0];
       s[0] = under_root > 0 ? static_cast<float>(std::sqrt(under_root)) : NAN;
     },
     [](std::uint64_t i) {
       return "D/3 " + hex(float_of(first_ratio() + static_cast<std::uint32_t>(i)));
     }},
    {"power",
     "random QUAL and TDRAW (2^27): the bare NBL's power law",
     std::uint64_t{1} << 27,
     {"pow"},
     {"NBLM79RAW with random WD3, BANDCORR, OBFACTOR and SCALEFAC"},
     false,
     [](std::uint64_t i, Evaluation e, double* v, bool&) {
       const PowerArguments a = power_arguments(i);
       v[0] = e == kModel ? nbl::maths::pow(a.base, a.exponent) : std::pow(a.base, a.exponent);
     },
     [](std::uint64_t i, const double* v, float* s) {
       // The power law's operations of bare_nbl.cpp, with the run's other factors random.
       const std::uint64_t r = mixed(mixed(mixed(i)));
       const auto unit = [](std::uint64_t bits) {
         return static_cast<double>(bits >> 40) * 0x1p-24;
       };
       const float WD3 = static_cast<float>(0.3 + 0.5 * unit(r));
       const float BANDCORR = static_cast<float>(0.98 + 0.04 * unit(mixed(r)));
       const float OBFACTOR = static_cast<float>(1 + 2 * unit(mixed(r + 1)));
       const float SCALEFAC = static_cast<float>(0.8 + 0.4 * unit(mixed(r + 2)));
       s[0] = static_cast<float>(v[0] / std::sqrt(nbl::wide(WD3)) * power_arguments(i).BANDCOEF *
                                 BANDCORR * OBFACTOR * SCALEFAC);
     },
     [](std::uint64_t i) {
       const PowerArguments a = power_arguments(i);
       return "QUAL*TDRAW " + hex(a.base) + ", BANDEXP " + hex(a.exponent);
     }},
    {"belt",
     "random falls and belt attitudes (2^26): the zone's belt obliquity",
     std::uint64_t{1} << 26,
     {"belt obliquity"},
     {"OB as the dialog takes it (NaN: above 80)"},
     true,
     [](std::uint64_t i, Evaluation e, double* v, bool& c) {
       const BeltArguments a = belt_arguments(i);
       if (e == kModel) {
         v[0] = nbl::zone::belt_obliquity(a.fall, a.belt);
         return;
       }
       // The formula of zone/angles.cpp with the other evaluations.
       const double f = a.fall * kPi / 180, in = a.belt.incline * kPi / 180,
                    p = a.belt.plan * kPi / 180;
       const double cosine_value =
           cosine(e, f, c) * cosine(e, in, c) * cosine(e, p, c) - sine(e, f, c) * sine(e, in, c);
       v[0] = arc_cosine(e, std::fmin(1.0, std::fmax(-1.0, cosine_value)), c) * 180 / kPi;
     },
     [](std::uint64_t, const double* v, float* s) {
       s[0] = v[0] > 80 ? NAN : nbl::R(static_cast<float>(v[0]), 1000);
     },
     [](std::uint64_t i) {
       const BeltArguments a = belt_arguments(i);
       return "fall " + hex(a.fall) + ", incline " + hex(a.belt.incline) + ", plan " +
              hex(a.belt.plan);
     }},
};

// The remaining velocity VR = float(cos(DEFRAD) sqrt(W2)) meets every W2 (a float); its printed
// whole number R(VR, 1) can differ between two cosines one ulp apart only where VR lies within
// a few floats of a half: for a DEFRAD whose cosine differs, every W2 within 16 floats of each
// (n + 0.5)^2 / cos^2 from 0 to 3500 ft/sec. The pairs whose printed VR differs, and the W2
// scanned.
struct VelocityScan {
  std::uint64_t scanned = 0, printed_differences = 0;
};

VelocityScan scan_remaining_velocity(double web_cosine, double native_cosine) {
  VelocityScan scan;
  for (int n = 0; n <= 3500; ++n) {
    const double s = (n + 0.5) / native_cosine;
    float W2 = static_cast<float>(s * s);
    for (int k = 0; k < 16; ++k) W2 = std::nextafter(W2, 0.0f);
    for (int k = 0; k <= 32; ++k, W2 = std::nextafter(W2, INFINITY)) {
      const float web = static_cast<float>(web_cosine * std::sqrt(nbl::wide(W2)));
      const float native = static_cast<float>(native_cosine * std::sqrt(nbl::wide(W2)));
      ++scan.scanned;
      if (nbl::R(web, 1) != nbl::R(native, 1)) ++scan.printed_differences;
    }
  }
  return scan;
}

std::uint64_t count_of(const Site& s) {
  return std::string(s.name) == "scale" ? last_ratio() - first_ratio() + 1 : s.count;
}

const Site* find_site(const std::string& name) {
  for (const Site& s : kSites) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

constexpr std::size_t kMostFunctions = 2;
constexpr std::size_t kMostStored = 3;
constexpr std::size_t kBuffered = 1 << 16;

// Where two sets of results differ, and the first few arguments.
struct Differences {
  std::uint64_t count = 0;
  std::vector<std::string> first;
  void add(const std::string& example) {
    if (count++ < 3) first.push_back(example);
  }
};

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void print(const char* site, const char* kind, const char* name, const char* what,
           const Differences& d) {
  std::printf("%s %s \"%s\" %s %" PRIu64 "\n", site, kind, name, what, d.count);
  for (const std::string& example : d.first) std::printf("  %s\n", example.c_str());
}

int values(const Site& site, std::uint64_t first, std::uint64_t count, std::uint64_t stride,
           const char* path) {
  std::FILE* out = std::fopen(path, "wb");
  if (out == nullptr) return 2;
  const std::size_t n = site.functions.size();
  std::vector<double> buffer;
  buffer.reserve(kBuffered * kEvaluations * n);
  for (std::uint64_t k = 0; k < count; ++k) {
    const std::uint64_t i = first + k * stride;
    for (int e = 0; e < kEvaluations; ++e) {
      double results[kMostFunctions];
      bool certain = true;
      site.evaluate(i, static_cast<Evaluation>(e), results, certain);
      buffer.insert(buffer.end(), results, results + n);
    }
    if (buffer.size() >= kBuffered * kEvaluations * n || k + 1 == count) {
      std::fwrite(buffer.data(), sizeof(double), buffer.size(), out);
      buffer.clear();
    }
  }
  return std::fclose(out) == 0 ? 0 : 2;
}

int compare(const Site& site, std::uint64_t first, std::uint64_t count, std::uint64_t stride,
            const char* path) {
  std::FILE* in = std::fopen(path, "rb");
  if (in == nullptr) return 2;
  const std::size_t n = site.functions.size(), m = site.stored.size();
  Differences library[kMostFunctions], exact_native[kMostFunctions], exact_library[kMostFunctions],
      model[kMostFunctions], uncertain, native_model_differences;
  Differences stored_library[kMostStored], stored_exact[kMostStored], stored_model[kMostStored];
  const bool exit_site = std::string(site.name) == "exit";
  VelocityScan velocities;
  for (std::uint64_t k = 0; k < count; ++k) {
    const std::uint64_t i = first + k * stride;
    double web[kEvaluations][kMostFunctions];
    for (auto& evaluation : web) {
      if (std::fread(evaluation, sizeof(double), n, in) != n) {
        std::fprintf(stderr, "%s: the WebAssembly side ended at argument %" PRIu64 "\n", site.name,
                     i);
        return 2;
      }
    }
    double native[kMostFunctions], exact[kMostFunctions], native_model[kMostFunctions];
    bool certain = true;
    site.evaluate(i, kLibrary, native, certain);
    site.evaluate(i, kExact, exact, certain);
    site.evaluate(i, kModel, native_model, certain);
    const auto example = [&](const char* a, double x, const char* b, double y) {
      return site.arguments(i) + ": " + a + " " + hex(x) + ", " + b + " " + hex(y);
    };
    if (!certain) uncertain.add(site.arguments(i));
    for (std::size_t j = 0; j < n; ++j) {
      if (!same(web[kLibrary][j], native[j]))
        library[j].add(example("musl", web[kLibrary][j], "glibc", native[j]));
      if (!same(web[kExact][j], exact[j]))
        exact_native[j].add(example("web", web[kExact][j], "native", exact[j]));
      if (!same(exact[j], native[j]))
        exact_library[j].add(example("correctly rounded", exact[j], "glibc", native[j]));
      if (!same(web[kModel][j], native[j]))
        model[j].add(example("web", web[kModel][j], "glibc", native[j]));
      if (!same(native_model[j], native[j]))
        native_model_differences.add(example("model", native_model[j], "glibc", native[j]));
    }
    if (exit_site && !same(web[kModel][0], native[0])) {
      const VelocityScan v = scan_remaining_velocity(web[kModel][0], native[0]);
      velocities.scanned += v.scanned;
      velocities.printed_differences += v.printed_differences;
    }
    if (m == 0) continue;
    float s_native[kMostStored], s_library[kMostStored], s_exact[kMostStored], s_model[kMostStored];
    site.store(i, native, s_native);
    site.store(i, web[kLibrary], s_library);
    site.store(i, exact, s_exact);
    site.store(i, web[kModel], s_model);
    for (std::size_t j = 0; j < m; ++j) {
      if (!same(s_library[j], s_native[j]))
        stored_library[j].add(example("musl", s_library[j], "glibc", s_native[j]));
      if (!same(s_exact[j], s_native[j]))
        stored_exact[j].add(example("correctly rounded", s_exact[j], "glibc", s_native[j]));
      if (!same(s_model[j], s_native[j]))
        stored_model[j].add(example("web", s_model[j], "glibc", s_native[j]));
    }
  }
  std::printf("%s arguments %" PRIu64 "\n", site.name, count);
  for (std::size_t j = 0; j < n; ++j) {
    const char* f = site.functions[j];
    print(site.name, "function", f, "musl", library[j]);
    print(site.name, "function", f, "correctly-rounded", exact_library[j]);
    print(site.name, "function", f, "correctly-rounded-web", exact_native[j]);
    print(site.name, "function", f, "web-model", model[j]);
  }
  print(site.name, "function", "all", "uncertain", uncertain);
  print(site.name, "function", "all", "native-model", native_model_differences);
  if (exit_site) {
    std::printf("%s pairs \"VR printed\" web-model %" PRIu64 " %" PRIu64 "\n", site.name,
                velocities.printed_differences, velocities.scanned);
  }
  for (std::size_t j = 0; j < m; ++j) {
    const char* s = site.stored[j];
    print(site.name, "stored", s, "musl", stored_library[j]);
    print(site.name, "stored", s, "correctly-rounded", stored_exact[j]);
    print(site.name, "stored", s, "web-model", stored_model[j]);
  }
  return 0;
}

std::uint64_t number(const char* text) { return std::strtoull(text, nullptr, 0); }

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "sites") {
    for (const Site& s : kSites) {
      std::printf("%s %" PRIu64 " %d %s\n", s.name, count_of(s), s.correctly_rounded ? 1 : 0,
                  s.what);
    }
    return 0;
  }
  const Site* site = argc == 7 ? find_site(argv[2]) : nullptr;
  if (site == nullptr || (mode != "values" && mode != "compare")) {
    std::fprintf(stderr,
                 "usage: nbl_maths_proof sites | values|compare SITE FIRST COUNT STRIDE FILE\n");
    return 2;
  }
  const std::uint64_t first = number(argv[3]), count = number(argv[4]), stride = number(argv[5]);
  return mode == "values" ? values(*site, first, count, stride, argv[6])
                          : compare(*site, first, count, stride, argv[6]);
}
