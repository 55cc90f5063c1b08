#pragma once
// The flat-colour materials of the silhouette and highlight layers: each
// primitive drawn in its own colour (pixel constant 2), alpha-tested
// against the texture of the material it had when that one blends.
//
//     xRender::xMaterial::eSilhouette flat;
//     flat.Flatten(*primitive);    // its geometry type and alpha-test texture, drawn with it
#include "features/features_api.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"

namespace xRender {
class eSurface;
}

namespace xRender::xMaterial {

class FEATURES_API eSilhouette : public eMaterial {
public:
    eSilhouette() : eSilhouette(static_info) {}
    ~eSilhouette() override;
    const eStaticInfo& IR_Info() const override { return static_info; }

    // Takes the geometry type of the primitive's material, loads that
    // material's textures, and alpha-tests against its first surface when
    // its flag word exceeds 8191 (it blends), else draws untextured.
    void Adopt(const ePrimitive& primitive);
    eSurface* AlphaTexture() const { return texture_; }
    // Adopts the primitive's material, becomes it and sets it up.
    void Flatten(ePrimitive& primitive);

    // The pixel shaders "silhouette_ps" plain (0), haze (1), textured (2),
    // textured and haze (3), of both materials, built at the first ask (and
    // again once a device reset released them); null for one that did not
    // build, which is not tried again until then.
    static IDirect3DPixelShader9* PixelShader(int index);

    // The record "silhouette".
    static const eStaticInfo& static_info;

protected:
    explicit eSilhouette(const eStaticInfo& info) : eMaterial(info) {}
    // Alpha blending off; with a texture the alpha test above 127 and stage
    // 0 filtered, wrapping or clamping by Tile.
    void OnRenderBegin(uint32_t flags) override;
    // Stage 0 cleared when textured.
    void OnRenderEnd(uint32_t flags) override;
    // The placement, camera and texture in the first pass, the colour in
    // every pass, the base shaders, then the pixel shader of the variant.
    void OnPassBegin(int pass, const ePrimitive& primitive) override;

private:
    eSurface* texture_ = nullptr;
};

class FEATURES_API eHighlight : public eSilhouette {
public:
    eHighlight() : eSilhouette(static_info) {}
    ~eHighlight() override;
    const eStaticInfo& IR_Info() const override { return static_info; }

    // The record "highlight".
    static const eStaticInfo& static_info;
};

}  // namespace xRender::xMaterial
