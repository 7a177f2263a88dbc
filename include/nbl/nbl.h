// The Navy Ballistic Limit calculator as a library: every public header.
#pragma once

#include "nbl/calculator.h"
#include "nbl/fault.h"
#include "nbl/help.h"
#include "nbl/inputs.h"
#include "nbl/runs.h"
#include "nbl/tables.h"
