#pragma once
// The "fogofwar" layer: draws the revealing geometry the scene queued into
// the instant map seen from above the world's rectangle, blurs it, merges
// it with the accumulative map into the map the scene samples, adds it to
// the accumulative map and reads the result back into the system copy
// every r_FogmapSystemCopyThinner frames.
#include "render/context/layer_space.h"
#include "render/render_api.h"

namespace xRender::xFog {

class RENDER_API eLayerFogmap : public eLayer2d {
public:
    using eLayer2d::eLayer2d;

    // While the fog is on.
    bool NeedRender() const override;
    // The fog camera over the world's rectangle stands in for the
    // perspective camera; the instant map is the target, cleared black.
    void RenderBefore() override;
    // The blur, merge, accumulation, read-back and the debug images; the
    // perspective camera back.
    void RenderAfter() override;

private:
    eCamera* perspective_ = nullptr;
};

}  // namespace xRender::xFog
