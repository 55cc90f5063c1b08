#pragma once
// The fog map's device side, for the file and the layer: its state,
// defined with the library's other state, and the moves between the
// device's accumulative map and the map kept in memory.
#include <cstdint>

#include "geometry/matrix44.h"
#include "platform/render_device.h"
#include "render/context/camera.h"
#include "render/effect/fog.h"
#include "render/render_api.h"

namespace xRender::xFog::xInternal {

struct eMaps {
    eSurface* instant = nullptr;
    eSurface* merged = nullptr;
    eSurface* accumulative = nullptr;
    IDirect3DPixelShader9* mergeForScene = nullptr;
    IDirect3DPixelShader9* addToOverall = nullptr;
    eCamera camera;
    Matrix44 worldToFogmap = Matrix44::ID;
    bool clearPending = false;
    uint32_t frames = 0;
    int readBacks = 0;
};

RENDER_API extern eMaps maps;

// The accumulative map's first channel into the map, at its size; false
// without an accumulative map or when it cannot be read.
RENDER_LOCAL bool ReadAccumulative(eFogmap& map);
// The map filtered onto the accumulative map (bilinear), when there is one.
RENDER_LOCAL void WriteAccumulative(const eFogmap& map);

}  // namespace xRender::xFog::xInternal
