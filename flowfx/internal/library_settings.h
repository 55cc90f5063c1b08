#pragma once
// The library's settings, defined by its start-up table.
#include "base/set.h"
#include "flowfx/flowfx_api.h"

namespace xParticleFlow::xSettings {

// "dbg_flowfxShowDirection": the default shape draws each direction of motion.
FLOWFX_LOCAL xSet::eSet<bool>& ShowDirection();
// "g_FLOWFXMaxParticles": a scene pool's capacity, read when it is made.
FLOWFX_LOCAL xSet::eSet<int>& MaxParticles();
// "g_flowfxPosCorrection": births spread along the emitter's path.
FLOWFX_LOCAL xSet::eSet<bool>& PosCorrection();

}  // namespace xParticleFlow::xSettings
