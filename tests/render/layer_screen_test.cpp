// The alpha layer as the GL back end draws it: three half-transparent
// quads overlapping one another, queued nearest first, come out farthest
// first, each blended over the ones behind it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"

namespace {

constexpr uint32_t kSize = 256;

struct eVertex {
    float x, y, z;
    D3DCOLOR color;
};

// Draws each primitive as a square of its colour factor, its left edge at
// the placement's x, blended over what is there.
class eQuadMaterial : public xRender::xMaterial::eMaterial {
public:
    eQuadMaterial(IDirect3DVertexShader9* vs, IDirect3DPixelShader9* ps) : vs_(vs), ps_(ps) {}

protected:
    void OnRenderBegin(uint32_t) override
    {
        xRender::dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        xRender::dev->SetRenderState(D3DRS_ALPHABLENDENABLE, true);
        xRender::dev->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        xRender::dev->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    }
    void OnRenderEnd(uint32_t) override { xRender::dev->SetRenderState(D3DRS_ALPHABLENDENABLE, false); }
    void OnPassBegin(int, const xRender::ePrimitive& p) override
    {
        xRender::dev->SetVertexShader(reinterpret_cast<uintptr_t>(vs_));
        xRender::dev->SetPixelShader(reinterpret_cast<uintptr_t>(ps_));
        const eRGBAColor& k = p.colorFactor;
        const D3DCOLOR c = uint32_t(k.a) << 24 | uint32_t(k.r) << 16 | uint32_t(k.g) << 8 | k.b;
        const float x = p.transform.Position().x;
        const float y = p.transform.Position().y;
        const float z = p.depth / 100;
        const eVertex quad[6] = {{x, y, z, c},       {x + 1, y, z, c},     {x + 1, y + 1, z, c},
                                 {x, y, z, c},       {x + 1, y + 1, z, c}, {x, y + 1, z, c}};
        xRender::dev->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, quad, sizeof(eVertex));
    }
    void OnPassEnd(int, const xRender::ePrimitive&) override {}

private:
    IDirect3DVertexShader9* vs_;
    IDirect3DPixelShader9* ps_;
};

TEST(LayersScreen, AlphaOrder)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));

    auto* material = new eQuadMaterial(gl.VertexShader(), gl.PixelShader());
    std::unique_ptr<xRender::eLayer> layer(static_cast<xRender::eLayer*>(xRender::L_ALPHA->factory()));
    // Nearest first: blue at 10 on the right, green at 20 in the middle,
    // red at 30 on the left, each overlapping the next by half.
    const struct {
        float depth;
        float x, y;
        eRGBAColor color;
    } quads[] = {{10, 0.0f, -0.75f, {0, 0, 255, 128}},
                 {30, -1.0f, -0.25f, {255, 0, 0, 128}},
                 {20, -0.5f, -0.5f, {0, 255, 0, 128}}};
    for (const auto& q : quads) {
        auto* p = new xRender::ePrimitive;
        p->layer = xRender::L_ALPHA;
        p->Material(material, false);
        p->vertexFormat = 0x5;
        p->depth = q.depth;
        p->colorFactor = q.color;
        p->transform.Position() = Vec3(q.x, q.y, 0);
        layer->Insert(p);
    }
    ReleaseReference(material);
    xRender::dev->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000u, 1, 0);
    layer->Process();
    layer.reset();
    const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());

    // A screen point to its pixel.
    const auto at = [&](float x, float y) {
        return shot.At(static_cast<uint32_t>((x + 1) / 2 * kSize), static_cast<uint32_t>((1 - y) / 2 * kSize));
    };
    const auto near = [](uint32_t texel, int r, int g, int b) {
        return std::abs(int(texel >> 16 & 0xFF) - r) <= 2 && std::abs(int(texel >> 8 & 0xFF) - g) <= 2 &&
               std::abs(int(texel & 0xFF) - b) <= 2;
    };
    // Red alone; green over red; blue over green.
    EXPECT_TRUE(near(at(-0.9f, 0.6f), 128, 0, 0)) << std::hex << at(-0.9f, 0.6f);
    EXPECT_TRUE(near(at(-0.4f, 0.4f), 64, 128, 0)) << std::hex << at(-0.4f, 0.4f);
    EXPECT_TRUE(near(at(0.1f, 0.1f), 0, 64, 128)) << std::hex << at(0.1f, 0.1f);
    EXPECT_TRUE(
        xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/layers_alpha_order.png", "layers_alpha_order"));
}

}  // namespace
