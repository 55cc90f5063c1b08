#pragma once
// The pather's draws: each advances the engine's generator in force once.
#include "loombase/randomizer.h"

namespace xPather::xInternal {

// A fraction in [0, 1): the draw's 24 bits scaled by 2^-24.
inline float Fraction() { return float(xRnd::randomizer->Next()) * (1.0f / 16777216.0f); }

}  // namespace xPather::xInternal
