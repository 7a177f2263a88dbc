// The run as the dialog stored it, in a row of a table of runs: the inputs
// and derived values in the dialog's units, then what the plate did to the
// coverings. The sweep's JSON Lines hold them, and so does every run of the
// library.
#pragma once

#include "model/run_parameters.h"

namespace nbl::points {

struct StoredField {
  const char* name;
  float RunParameters::*field;
};

inline constexpr StoredField kStoredInputs[] = {
    {"D", &RunParameters::D},
    {"WT", &RunParameters::WT},
    {"T", &RunParameters::T},
    {"QUAL", &RunParameters::QUAL},
    {"PE", &RunParameters::PE},
    {"OB", &RunParameters::OB},
    {"TD", &RunParameters::TD},
    {"TDRAW", &RunParameters::TDRAW},
    {"WSPCT", &RunParameters::WSPCT},
    {"WSMULT", &RunParameters::WSMULT},
    {"HOODPCT", &RunParameters::HOODPCT},
    {"CAPPCT", &RunParameters::CAPPCT},
    {"CAPNUM", &RunParameters::CAPNUM},
    {"SOFTCAP", &RunParameters::SOFTCAP},
    {"CAPMULT", &RunParameters::CAPMULT},
    {"TDECAP", &RunParameters::TDECAP},
    {"SHATMULT", &RunParameters::SHATMULT},
    {"TSHAT", &RunParameters::TSHAT},
    {"TSHATOB", &RunParameters::TSHATOB},
    {"INTACTOK", &RunParameters::INTACTOK},
    {"INTMULT", &RunParameters::INTMULT},
    {"EDGEOK", &RunParameters::EDGEOK},
    {"EDGEDROP", &RunParameters::EDGEDROP},
    {"EDGETMULT", &RunParameters::EDGETMULT},
    {"USERNBL", &RunParameters::USERNBL},
    {"VS", &RunParameters::VS},
    {"PENWT", &RunParameters::PENWT},
};

// What the plate did to the coverings, after the model: 1 or 0.
inline constexpr StoredField kCoveringStates[] = {
    {"WSDESTROYED", &RunParameters::WSDESTROYED}, {"HOODDESTROYED", &RunParameters::HOODDESTROYED},
    {"CAPSHAT", &RunParameters::CAPSHAT},         {"DECAPPED", &RunParameters::DECAPPED},
    {"EDGEHIT", &RunParameters::EDGEHIT},
};

}  // namespace nbl::points
