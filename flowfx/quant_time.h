#pragma once
// The library-wide quant values every manager and operator reads: copied
// from the engine's quant clock when a manager's quant (now also its paint)
// starts; the view lowers dt while it spreads its births over a quant.
//
//     particle.position += particle.velocity * dt;
#include <cstdint>

#include "flowfx/flowfx_api.h"

namespace xParticleFlow {

// The quant clock in milliseconds.
FLOWFX_API extern uint32_t now;
// The quant's length in seconds.
FLOWFX_API extern float dt;

}  // namespace xParticleFlow
