#pragma once
// The fog map's system-memory copy as the device comes and goes.
#include "render/render_api.h"

namespace xRender::xFog::xInternal {

// The device is there: the copy is made, r_fogmapSize square, when there
// is none yet and r_FogmapNeedSystemCopy or r_useAccumulativeFogmap is set.
RENDER_LOCAL void CreateSystemCopy();
// The device goes: the copy stays over a reset and goes with a final
// release.
RENDER_LOCAL void ReleaseSystemCopy(bool final);

}  // namespace xRender::xFog::xInternal
