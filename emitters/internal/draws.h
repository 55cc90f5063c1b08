#pragma once
// The draws of the engine's shared randomizer the generator takes, and the
// reading of random parameters and flag keys from blocks.
#include <cstdint>

#include "emitters/emitters_api.h"
#include "io/sdl_fwd.h"
#include "loombase/random_parameter.h"
#include "loombase/randomizer.h"

namespace xParticleSystem::xInternal {

// A uniform number in [0, 1) from one step.
inline float Uniform() { return float(xRnd::randomizer->Next()) * (1.0f / 16777216.0f); }
// An angle in [0, 2π) from one step.
inline float Angle() { return float(xRnd::randomizer->Next()) * (6.2831853f / 16777216.0f); }
// One number (the value), two (value and spread) or a text "min max".
EMITTERS_LOCAL eRandomParameter ReadParameter(xIo::xSdl::eReader& reader);
// A flag key: set, or as the boolean that follows it.
EMITTERS_LOCAL bool ReadFlag(xIo::xSdl::eReader& reader);

}  // namespace xParticleSystem::xInternal
