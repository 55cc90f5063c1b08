#pragma once
// The render material "sky" of the sky dome: the global environment
// texture clamped on sampler 0, the sky's own shaders, and as constants the
// camera (at the water's height unless in space), the sun's direction, the
// dome's turn towards the sun and the luminosity colour.
//
//     auto* sky = static_cast<xRender::eMaterialSky*>(xRender::xMaterial::Create("sky"));
//     sky->Color(eRGBAColor(128, 128, 128, 255));
//     sky->Space(false);
#include <cstdint>

#include "base/color.h"
#include "render/material/material.h"
#include "scene/scene_api.h"

namespace xRender {

class SCENE_API eMaterialSky : public xMaterial::eMaterial {
public:
    // Vertex-shader constant registers of the sky shader.
    static constexpr uint32_t kOriginRegister = 20;    // x, y, height, 1
    static constexpr uint32_t kSunRegister = 21;       // the sun's unit direction, 0
    static constexpr uint32_t kRotationRegister = 22;  // cos, sin of the dome's turn, 0, 0
    // Pixel-shader constant register: the colour's channels / 255.
    static constexpr uint32_t kColorRegister = 14;

    eMaterialSky();

    // A new sky material.
    eResource* NewObject(unsigned long key) const override;

    const eRGBAColor& Color() const { return color_; }
    void Color(const eRGBAColor& color) { color_ = color; }
    bool Space() const { return space_; }
    void Space(bool on) { space_ = on; }

    // The two shaders made from the shader "sky", kept for the process.
    static uintptr_t VertexShader();
    static uintptr_t PixelShader();

protected:
    // The base's set-up, and texture coordinates from the positions.
    void OnSetupPrimitive(ePrimitive& primitive) override;
    // The base's pass, then clamped addressing, the constants and shaders.
    void OnPassBegin(int pass, const ePrimitive& primitive) override;

private:
    eRGBAColor color_ = xColors::WHITE;
    bool space_ = false;
};

}  // namespace xRender
