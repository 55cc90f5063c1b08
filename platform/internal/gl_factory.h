#pragma once
// The GL back end's factory: SDL's displays and modes, devices on a GL 3.3
// core context.
#include <cstdint>

#include "platform/render_factory.h"

namespace xPlatform::xGL {

// Null when SDL's video or a GL 3.3 core context cannot be had.
IDirect3D9* CreateFactory(uint32_t textureMemory);

}  // namespace xPlatform::xGL
