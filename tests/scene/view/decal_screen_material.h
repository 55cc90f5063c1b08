#pragma once
// What the decal GL cases draw with: one pair of test shaders and a test
// material of three modes over them. Mode 0 lights its colour; mode 1
// draws its texture by the vertices' coordinates, blended by texture and
// vertex alpha, over what lies beneath; mode 2 the same by coordinates from
// the world position through the UV transform (c7, c8), depth-tested.
// The view's rows come to c9-c12; the world from c13-c15.
#include <cstdint>

#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "tests/support/gl_render_device.h"

namespace xTest {

constexpr const char* kDecalVertexShader = R"(out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
void main()
{
    vec4 p = vec4(iPosition.xyz, 1.0);
    vec4 world = vec4(dot(p, vc[13]), dot(p, vc[14]), dot(p, vc[15]), 1.0);
    gl_Position = vec4(dot(world, vc[9]), dot(world, vc[10]), dot(world, vc[11]), dot(world, vc[12]));
    vec4 n = vec4(iNormal, 0.0);
    vNormal = vec3(dot(n, vc[13]), dot(n, vc[14]), dot(n, vc[15]));
    vUV = vc[100].x > 1.5 ? vec2(dot(world, vc[7]), dot(world, vc[8])) : iTexCoord0.xy;
    vColor = iColor0;
}
)";
// Lit from the front, above and a little left.
constexpr const char* kDecalPixelShader = R"(in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
void main()
{
    if (pc[1].x > 0.5) {
        vec4 t = texture(s0, vUV);
        oColor = vec4(t.rgb, t.a * vColor.a);
    } else {
        float d = max(dot(normalize(vNormal), normalize(vec3(-0.3, -0.7, 0.6))), 0.0);
        oColor = vec4(pc[0].rgb * (0.3 + 0.7 * d), 1.0);
    }
}
)";

class eDecalTestMaterial : public xRender::xMaterial::eMaterial {
public:
    eDecalTestMaterial(const eGlRenderDevice& gl, const float* view, int mode,
                       const eRGBAColor& color = xColors::WHITE)
        : gl_(gl), view_(view), mode_(mode), color_(color)
    {
    }
    // The groups draw with an instance: of this kind.
    eResource* NewObject(unsigned long) const override { return new eDecalTestMaterial(gl_, view_, mode_, color_); }

protected:
    void OnRenderBegin(uint32_t) override
    {
        using xRender::dev;
        const bool decal = mode_ != 0;
        dev->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
        dev->SetRenderState(D3DRS_ZWRITEENABLE, decal ? 0 : 1);
        // Pieces lie on their target, cut anew: drawn over it; a dynamic
        // decal redraws its targets' own vertices, depth-tested.
        dev->SetRenderState(D3DRS_ZFUNC, mode_ == 1 ? D3DCMP_ALWAYS : D3DCMP_LESSEQUAL);
        dev->SetRenderState(D3DRS_ALPHABLENDENABLE, decal ? 1 : 0);
        dev->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        dev->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    }
    void OnRenderEnd(uint32_t) override { xRender::dev->SetRenderState(D3DRS_ALPHABLENDENABLE, 0); }
    void OnPassBegin(int, const xRender::ePrimitive& p) override
    {
        using xRender::dev;
        dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        dev->SetVertexShader(reinterpret_cast<uintptr_t>(gl_.VertexShader()));
        dev->SetPixelShader(reinterpret_cast<uintptr_t>(gl_.PixelShader()));
        dev->SetVertexShaderConstant(9, view_, 4);
        const float mode[4] = {float(mode_), 0, 0, 0};
        dev->SetVertexShaderConstant(100, mode, 1);
        dev->SetPixelShaderConstant(1, mode, 1);
        SetupWorldTransform(p.transform);
        const float color[4] = {color_.r / 255.0f, color_.g / 255.0f, color_.b / 255.0f, 1};
        dev->SetPixelShaderConstant(0, color, 1);
        if (mode_ != 0) {
            // Decals never tile: past the sprite its clear border goes on.
            dev->SetTexture(0, Slot(0).Texture());
            dev->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
            dev->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
        }
    }
    void OnPassEnd(int, const xRender::ePrimitive&) override {}

private:
    const eGlRenderDevice& gl_;
    const float* view_;
    int mode_;
    eRGBAColor color_;
};

}  // namespace xTest
