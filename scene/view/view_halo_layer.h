#pragma once
// The 3D layer halos are drawn in, the render operation "halo": sorted by
// material, and drawn into the water's reflection too.
//
//     xRender::eContext context;
//     context.Add(xRender::eOperationId("halo"), xRender::OP_NONE);
#include "render/context/layer_space.h"
#include "scene/scene_api.h"

namespace xRender {

class SCENE_API eLayerHalo : public eLayer3d {
public:
    using eLayer3d::eLayer3d;
    ~eLayerHalo() override;

    // Sort mode 1 and the water-reflection flag.
    static void SetupDesc(eLayerDescription* description);
};

// The halos' layer.
SCENE_API extern const eLayerId L_HALO;

}  // namespace xRender
