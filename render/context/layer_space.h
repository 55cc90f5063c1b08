#pragma once
// The two spaces layers draw in: 2D layers in screen space with the
// parallel camera, no depth and no antialiasing; 3D layers with the
// perspective camera, their description's depth mode, depth bias and sort
// order, and wireframe while "r_wireframe" is on.
//
//     eLayerDescription overlay("overlay", &eLayer::Make<eLayer2d, overlay>, &eLayer2d::SetupDesc);
#include "render/context/layer.h"
#include "render/render_api.h"

namespace xRender {

class RENDER_API eLayer2d : public eLayer {
public:
    explicit eLayer2d(eLayerDescription& description);

    void RenderBefore() override;
    void RenderAfter() override;

    // OPF_HAZE_OFF and OPF_2D.
    static void SetupDesc(eLayerDescription* description);
};

class RENDER_API eLayer3d : public eLayer {
public:
    explicit eLayer3d(eLayerDescription& description);

    void RenderBefore() override;

protected:
    // Depth test and write of the mode; no depth for any other value.
    static void SetupZUsage(eLayerDescription::eZMode mode);
    // The camera's depth bias, and its matrix into c9 to c12.
    void SetupProjMatrix(float bias);
};

}  // namespace xRender
