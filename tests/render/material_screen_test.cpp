// Materials drawn by the GL back end with the library's own shaders: one
// row per blend mode over a grey background, compared with its picture
// and probed where the blend equations fix the colour.
#include <gtest/gtest.h>

#include <string>

#include "io/repository.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/material/shader.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"
#include "tests/support/library_shaders.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"
#include "tests/support/setting_guard.h"

namespace {

using namespace xRender;
using namespace xRender::xMaterial;
using xTest::Near;

// The target is square, so eight rows of kSize / 8 = 32 pixels fill it. The fixed pixel positions
// probed in TwoTextures assume 256 as well.
constexpr uint32_t kSize = 256;
constexpr D3DCOLOR kBackground = 0xFF323232u;  // (50, 50, 50)

// The member order has to match VF_POSITION | VF_COLOR1, since the draw call hands over raw memory
// with sizeof(eVertex) as its stride.
struct eVertex {
    float x, y, z;
    D3DCOLOR color;
};

// A quad from left to right in the row (0 at the top, 8 rows) of one
// colour.
void Quad(const eMaterial& material, int row, float left, float right, D3DCOLOR color)
{
    // Clip space is 2 units high and a row takes 0.25 of it: row 4 runs from y = 0 down to -0.25,
    // which is pixels 128 to 159.
    const float top = 1.0f - float(row) / 4.0f, bottom = top - 0.25f;
    const eVertex quad[] = {{left, bottom, 0.5f, color}, {left, top, 0.5f, color},
                            {right, bottom, 0.5f, color}, {right, top, 0.5f, color}};
    (void)material;
    dev->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(eVertex));
}

// Reads the pixel in the middle of a row's height at clip position x. For row 4 and x = -0.4 that
// is px = int(76.8) = 76 and py = 4 * 32 + 16 = 144. An x of 1 would already index past the row.
uint32_t Texel(const xTest::eScreen& shot, int row, float x)
{
    const int px = int((x + 1.0f) * 0.5f * kSize);
    const int py = row * int(kSize / 8) + int(kSize / 16);
    return shot.texels[size_t(py) * kSize + size_t(px)];
}

TEST(MaterialScreen, BlendModes)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    // Declared after gl, so it is destroyed first, while the device still exists.
    const xTest::eLibraryShaders shaders;

    // The clear comes before any row because the blended modes compute their result from this
    // background.
    dev->Clear(0, nullptr, D3DCLEAR_TARGET, kBackground, 1.0f, 0);
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // Only the colour target was cleared, so a depth test would compare against unset depths.
    dev->SetRenderState(D3DRS_ZENABLE, 0);
    // The camera leaves positions as they are.
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Four registers from c9 on; the identity is its own transpose, so row or column order makes
    // no difference.
    dev->SetVertexShaderConstant(9, identity, 4);

    // Colours are ARGB. In the two test modes the halves differ only in alpha, so one half passes
    // against the reference of 127 and the other is rejected: 0x7F equals it and 0xC8 does not,
    // while 0xC8 is greater and 0x64 is not.
    const struct {
        uint16_t mode;
        D3DCOLOR left, right;
    } rows[] = {
        {NONE, 0xFFC82828u, 0xFFC82828u},        {TEST_EQUAL, 0x7F28C828u, 0xC828C828u},
        {TEST, 0xC82828C8u, 0x642828C8u},        {BLEND, 0x80FAFA00u, 0x80FAFA00u},
        {ADD, 0xFF640000u, 0xFF640000u},         {SUB, 0xFF140A00u, 0xFF140A00u},
        {MOD2X, 0xFFFFFFFFu, 0xFF808080u},
    };
    // Seven modes fill rows 0 to 6; row 7 keeps the background.
    for (int row = 0; row < 7; ++row) {
        eMaterial* m = Create("simple");
        m->BlendMode(rows[row].mode);
        ePrimitive p;
        p.vertexFormat = VF_POSITION | VF_COLOR1;
        p.params = P_VCOLOR;
        m->SetupPrimitive(p);
        // Cleared only after SetupPrimitive, which adds flags of its own, and before RenderBegin
        // and PassBegin read the params.
        p.params &= ~P_HAZE;
        m->RenderBegin(p.params);
        m->PassBegin(0, p);
        dev->SetVertexFormat(p.vertexFormat);
        Quad(*m, row, -0.75f, 0.0f, rows[row].left);
        Quad(*m, row, 0.0f, 0.75f, rows[row].right);
        m->PassEnd(0, p);
        m->RenderEnd(p.params);
        // The reference from Create is given back only once the run has ended, as RenderEnd still
        // needs the material.
        ReleaseReference(m);
    }
    const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
    // Source plus background times (1 - source): red is 100 + 50 * (1 - 100 / 255), about 130,
    // while green and blue stay 50.
    EXPECT_TRUE(Near(Texel(shot, 4, -0.4f), 130, 50, 50)) << "ADD";
    // Background minus source: 50 - 20, 50 - 10 and 50 - 0.
    EXPECT_TRUE(Near(Texel(shot, 5, -0.4f), 30, 40, 50)) << "SUB";
    // Both factors multiply source by background, so the sum is twice the product: white doubles
    // 50 to 100, and grey 128 leaves it at about 50.
    EXPECT_TRUE(Near(Texel(shot, 6, -0.4f), 100, 100, 100)) << "MOD2X white";
    EXPECT_TRUE(Near(Texel(shot, 6, 0.4f), 50, 50, 50)) << "MOD2X grey";
    // Rejected pixels write nothing, so the background remains.
    EXPECT_TRUE(Near(Texel(shot, 1, 0.4f), 50, 50, 50)) << "TEST_EQUAL off the reference";
    EXPECT_TRUE(Near(Texel(shot, 2, 0.4f), 50, 50, 50)) << "TEST below the reference";
    EXPECT_TRUE(Near(Texel(shot, 0, -0.4f), 200, 40, 40)) << "NONE";
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/material_blend_modes.png",
                                     "material_blend_modes"));
}

// A "blend" material: a checker in slot 0, and over it slot 1, clear on
// its left half and opaque green on its right.
TEST(MaterialScreen, TwoTextures)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    constexpr uint32_t kLight = 0xFFE0C020u, kDark = 0xFF2040A0u, kGreen = 0xFF20C040u;
    eSurface* checker = new eSurface({16, 16}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    eSurface* over = new eSurface({16, 16}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    {
        // The inner block ends both iterators before the surfaces are handed to the material.
        eSurfaceIterator base(checker), top(over);
        for (int y = 0; y < 16; ++y) {
            base(0, y);
            top(0, y);
            for (int x = 0; x < 16; ++x, ++base, ++top) {
                // Squares are 4 texels wide: texel (0, 0) gives 0 and is light, (4, 0) gives 1 and
                // is dark, (4, 4) gives 2 and is light again.
                base.RGBA(((x / 4 + y / 4) & 1) == 0 ? kLight : kDark);
                // The clear half is white under alpha 0, so a blend that ignored alpha would show
                // white instead of the checker.
                top.RGBA(x < 8 ? 0x00FFFFFFu : kGreen);
            }
        }
    }
    eMaterial* m = Create("blend");
    m->Texture(eTexture(checker), 0);
    m->Texture(eTexture(over), 1);
    m->Filtering(false);

    dev->Clear(0, nullptr, D3DCLEAR_TARGET, kBackground, 1.0f, 0);
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    dev->SetRenderState(D3DRS_ZENABLE, 0);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    dev->SetVertexShaderConstant(9, identity, 4);
    ePrimitive p;
    // The bits from 4 up count the texture coordinate sets; the one set here is the u, v at the
    // end of each vertex, and both slots are drawn with it.
    p.vertexFormat = VF_POSITION | VF_COLOR1 | (1u << 4);
    m->SetupPrimitive(p);
    p.params &= ~P_HAZE;
    // The test never sets this flag itself; it has to come from SetupPrimitive.
    EXPECT_EQ(p.params & P_TWO_TEX, P_TWO_TEX);
    m->RenderBegin(p.params);
    m->PassBegin(0, p);
    dev->SetVertexFormat(p.vertexFormat);
    // The quad covers pixels 32 to 224 both ways, so each of the 16 texels is 12 pixels wide. v is
    // 0 at the top edge, which puts the surface's first row uppermost.
    struct {
        float x, y, z;
        D3DCOLOR color;
        float u, v;
    } const quad[] = {{-0.75f, 0.75f, 0.5f, 0xFFFFFFFF, 0, 0},
                      {0.75f, 0.75f, 0.5f, 0xFFFFFFFF, 1, 0},
                      {-0.75f, -0.75f, 0.5f, 0xFFFFFFFF, 0, 1},
                      {0.75f, -0.75f, 0.5f, 0xFFFFFFFF, 1, 1}};
    dev->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(quad[0]));
    m->PassEnd(0, p);
    m->RenderEnd(p.params);
    ReleaseReference(m);
    // These give back the test's own references; the material held others for its slots.
    checker->Release();
    over->Release();

    const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
    // The top-left texel square of the checker shows through; the right
    // half is green.
    const uint32_t topLeft = shot.texels[size_t(40) * kSize + 40];
    // Pixel 40 is 8 pixels inside the quad, less than one texel, so it shows light texel (0, 0).
    EXPECT_TRUE(Near(topLeft, 0xE0, 0xC0, 0x20));
    // Column 200 falls in texel (200 - 32) / 12 = 14, within the opaque half that starts at 8.
    const uint32_t right = shot.texels[size_t(128) * kSize + 200];
    EXPECT_TRUE(Near(right, 0x20, 0xC0, 0x40));
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/material_twotex.png",
                                     "material_twotex"));
}

}  // namespace
