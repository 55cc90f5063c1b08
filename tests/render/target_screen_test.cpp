// A render target as the GL back end draws it: a sprite of four coloured
// quarters drawn into a cleared target near its top-left corner, then the
// target drawn three times its size in the middle of the screen, compared
// with its picture and probed where the target's binding fixes the colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/sprite/target.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"
#include "tests/support/library_shaders.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"

namespace {

using namespace xRender;
using xTest::Near;
using xSprite::eSprite;
using xSprite::eVertex;

constexpr uint32_t kSize = 256;
constexpr D3DCOLOR kBackground = 0xFF323232u;  // (50, 50, 50)
constexpr eRGBAColor kTargetColor(40, 60, 110, 255);
constexpr int kScale = 3;
constexpr int kCorner = 32;  // where the scaled target's top-left lands

// The sprite's vertices drawn through its material's passes, as a sprite
// is drawn into a target or onto the screen.
void DrawQuad(eSprite& sprite, const Matrix34* extra)
{
    ePrimitive p;
    p.vertexFormat = xSprite::kVertexFormat;
    p.transform = Matrix34::ID;
    p.params = P_VCOLOR;
    xMaterial::eMaterial* m = sprite.Material();
    m->SetupPrimitive(p);
    p.params &= ~P_HAZE;
    eVertex quad[4];
    sprite.UpdateVertices(quad, extra);
    dev->BeginScene();
    m->RenderBegin(p.params);
    for (int pass = 0; pass < std::max<int>(p.passCount, 1); ++pass) {
        m->PassBegin(pass, p);
        dev->SetVertexFormat(p.vertexFormat);
        dev->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(eVertex));
        m->PassEnd(pass, p);
    }
    m->RenderEnd(p.params);
    dev->EndScene();
}

// A 32 x 32 sprite: red, green, blue and yellow quarters (top-left,
// top-right, bottom-left, bottom-right), drawn half a pixel up and left so
// that each pixel takes one texel.
eSprite* Quarters()
{
    auto* sprite = new eSprite;
    sprite->Create({32, 32}, xSprite::eFormat{{ST_MANAGED_TEXTURE, SF_ALPHA},
                                              uint16_t(eSprite::F_SURFACE_ALPHA | eSprite::F_HALF_PIXEL)});
    {
        eSurfaceIterator it(sprite->Surface());
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                it(x, y).RGBA(y < 16 ? (x < 16 ? 0xFFC82828u : 0xFF28C828u) : (x < 16 ? 0xFF2828C8u : 0xFFC8C828u));
    }
    sprite->Surface()->UpdateSurface();
    return sprite;
}

uint32_t At(const xTest::eScreen& shot, int x, int y) { return shot.texels[size_t(y) * kSize + size_t(x)]; }

// A pixel of the target as it shows on the screen.
uint32_t TargetPixel(const xTest::eScreen& shot, int x, int y)
{
    return At(shot, kCorner + kScale * x + 1, kCorner + kScale * y + 1);
}

TEST(TargetScreen, Sprite)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    IDirect3DSurface9* screen = nullptr;
    gl.Device()->GetRenderTarget(0, &screen);

    eSprite* sprite = Quarters();
    auto* target = new eTarget;
    target->Create({64, 64}, eTarget::T_COLOR);
    target->Clear(kTargetColor, 1.0f, 0);
    // The target's axis is its top-left corner: the sprite's top-left
    // corner (its axis) lands 8 pixels in from it.
    sprite->DrawTo(target, {8, 8});

    // The screen: pixels to -1..1 with y down; the target three times its
    // size with its corner at (32, 32), moved by the half pixel as well.
    dev->SetRenderTarget(screen, nullptr);
    const D3DVIEWPORT9 whole{0, 0, kSize, kSize, 0.0f, 1.0f};
    dev->SetViewport(&whole);
    dev->Clear(0, nullptr, D3DCLEAR_TARGET, kBackground, 1.0f, 0);
    const float half = kSize / 2.0f;
    const float camera[16] = {1 / half, 0, 0, -1, 0, -1 / half, 0, 1, 0, 0, 1, 0.5f, 0, 0, 0, 1};
    dev->SetVertexShaderConstant(9, camera, 4);
    Matrix34 scaled = Matrix34::ID;
    scaled.AxisX() = Vec3(kScale, 0, 0);
    scaled.AxisY() = Vec3(0, kScale, 0);
    scaled.Position() = Vec3(kCorner - 0.5f, kCorner - 0.5f, 0);
    DrawQuad(*target, &scaled);

    const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
    EXPECT_TRUE(Near(At(shot, 8, 8), 50, 50, 50)) << "outside the target";
    EXPECT_TRUE(Near(TargetPixel(shot, 2, 2), 40, 60, 110)) << "cleared, left of the sprite";
    EXPECT_TRUE(Near(TargetPixel(shot, 60, 60), 40, 60, 110)) << "cleared, right of the sprite";
    EXPECT_TRUE(Near(TargetPixel(shot, 10, 10), 200, 40, 40)) << "top-left quarter";
    EXPECT_TRUE(Near(TargetPixel(shot, 37, 10), 40, 200, 40)) << "top-right quarter";
    EXPECT_TRUE(Near(TargetPixel(shot, 10, 37), 40, 40, 200)) << "bottom-left quarter";
    EXPECT_TRUE(Near(TargetPixel(shot, 37, 37), 200, 200, 40)) << "bottom-right quarter";
    EXPECT_TRUE(Near(TargetPixel(shot, 42, 20), 40, 60, 110)) << "past the sprite's right edge";
    EXPECT_TRUE(
        xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/target_sprite.png", "target_sprite"));

    ReleaseReference(target);
    ReleaseReference(sprite);
    screen->Release();
}

}  // namespace
