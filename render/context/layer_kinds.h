#pragma once
// The layer kinds of the render library that draw differently from their
// space's base: the dialog layer, which always binds its context's own
// targets again; the opaque layers, whose depth use follows the z pass;
// the alpha layer that writes depth, sorted by distance to the near plane;
// and the z pass, which lays down the opaque layer's depth before it draws.
#include "render/context/layer_space.h"
#include "render/render_api.h"

namespace xRender {

namespace xMaterial {
class eMaterial;
}

class RENDER_API eLayerDialog : public eLayer2d {
public:
    using eLayer2d::eLayer2d;
    void Render() override;
};

// "entity_opaque" and "entity_opaque_biased": test only after the z pass
// ("r_useZPassLayer"), else test, write and sort by material then depth.
class RENDER_API eLayerOpaque : public eLayer3d {
public:
    using eLayer3d::eLayer3d;
    void RenderBefore() override;
};

class RENDER_API eLayerAlphaZWrite : public eLayer3d {
public:
    using eLayer3d::eLayer3d;
    // Nearest to the perspective camera's near plane first.
    void RenderBefore() override;
};

// Draws the current context's opaque queue, sorted, into depth only, with
// its own material; its own queue is not drawn. The context needs the
// opaque layer as well.
class RENDER_API eLayerZPass : public eLayer3d {
public:
    explicit eLayerZPass(eLayerDescription& description);
    eLayerZPass(const eLayerZPass&) = delete;
    ~eLayerZPass() override;

    // Whether the opaque layer has primitives: the pass's own queue stays
    // empty.
    bool NeedRender() const override;
    void Render() override;
    void RenderBefore() override;

private:
    xMaterial::eMaterial* material_;
};

}  // namespace xRender
