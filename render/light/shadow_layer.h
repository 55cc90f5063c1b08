#pragma once
// The layer "groundshadow" (`L_SHADOW`): a 3D layer sorted and depth-biased
// for what lies on the ground's shadow, which also switches the shadow map:
// where a context disables it, the caster layer draws nothing.
//
//     context.Operation(xRender::L_SHADOW)->Disable(true);   // no shadows here
#include "render/context/layer_space.h"
#include "render/render_api.h"

namespace xRender {

class RENDER_API eLayerShadow : public eLayer3d {
public:
    using eLayer3d::eLayer3d;
};

}  // namespace xRender
