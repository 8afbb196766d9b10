// The input panel's starting values, for tests and benchmarks that work on a
// model without a construction page (the bench is left as it is).
#pragma once

#include "core/model/StartingConstruction.h"
#include "core/model/VivData.h"

inline void SetStartingValues(VivData& viv)
{
    SetStartingVivarium(&viv);
}
