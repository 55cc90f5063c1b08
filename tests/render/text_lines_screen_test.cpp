// Texts and lines as the GL back end draws them, in pixels of a 256 x 256
// screen: two marked-up labels in both fixture fonts, one with the shadow
// effect and one highlighted through the scratch sprites, drawn from the
// text cache's buffer; and rectangles, a box, a circle and a capsule
// outline through a batched line drawer and the pool's frame step. Each
// is compared with its picture and probed where the drawing fixes the
// colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/global_module.h"
#include "geometry/segment.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/draw/line_mesh.h"
#include "render/draw/shape.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_mesh.h"
#include "render/text/text.h"
#include "test_paths.h"
#include "tests/render/font_fixture.h"
#include "tests/support/library_shaders.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"

namespace {

using namespace xRender;

constexpr uint32_t kSize = 256;
constexpr D3DCOLOR kBackground = 0xFF182028u;

// Glyphs that tell characters apart: an outline with a bar at a height
// given by the character; the space is empty and narrower.
bool GlyphPixel(int c, int x, int y, int w, int h)
{
    if (c == ' ')
        return false;
    const bool edge = x == 0 || x == w - 2 || y == 1 || y == h - 2;
    return x < w - 1 && y > 0 && y < h - 1 && (edge || y == 2 + c % (h - 4));
}

uint8_t Width(int c, int w) { return uint8_t(c == ' ' ? w / 2 : w); }

std::string MonoFile(int height, int width)
{
    std::string b;
    for (int c = 0; c < 256; ++c)
        b += char(Width(c, width));
    for (int c = 0; c < 256; ++c)
        xTest::Put16(b, uint16_t(c));
    xTest::Put16(b, 256);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < 256; ++c) {
            uint32_t bits = 0;
            for (int x = 0; x < Width(c, width); ++x)
                bits |= GlyphPixel(c, x, r, width, height) ? 1u << x : 0u;
            xTest::Put32(b, bits);
        }
    return b;
}

// Eight-bit glyphs of the same shapes; the shadow companion's are full
// boxes of half coverage.
std::string HqFile(int height, int width, bool shadow)
{
    std::string b;
    for (int c = 0; c < 256; ++c)
        b += char(Width(c, width));
    std::string data;
    for (int c = 0; c < 256; ++c) {
        xTest::Put32(b, uint32_t(data.size()));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < Width(c, width); ++x)
                data += char(shadow ? (c == ' ' ? 0 : 128) : GlyphPixel(c, x, y, width, height) ? 255 : 0);
    }
    xTest::Put32(b, uint32_t(data.size()));
    return b + data + char(1);
}

// The texel within 2 of the colour 0xAARRGGBB in each of red, green and blue.
testing::AssertionResult Near(uint32_t texel, uint32_t wanted)
{
    return xTest::Near(texel, int(wanted >> 16 & 0xFF), int(wanted >> 8 & 0xFF), int(wanted & 0xFF));
}

class TextLinesScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_GL(gl_.Factory() != nullptr);
        ASSERT_TRUE(gl_.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
        shaders_ = std::make_unique<xTest::eLibraryShaders>();
        dev->Clear(0, nullptr, D3DCLEAR_TARGET, kBackground, 1.0f, 0);
        dev->SetRenderState(D3DRS_ZENABLE, 0);
        // Pixels to the viewport: x right, y down.
        const float pixels[16] = {2.0f / kSize, 0, 0, -1, 0, -2.0f / kSize, 0, 1, 0, 0, 0, 0.5f, 0, 0, 0, 1};
        dev->SetVertexShaderConstant(9, pixels, 4);
    }
    void TearDown() override
    {
        if (!shaders_)
            return;
        ClearLayers();
        lines_.DeviceLost();
        xSprite::MeshRelease();
        GlobalDestroy("app");
        GlobalDestroy("mod");
        shaders_.reset();
    }

    xTest::eGlRenderDevice gl_;
    std::unique_ptr<xTest::eLibraryShaders> shaders_;
    xLine::eOp_LineMesh lines_;
};

TEST_F(TextLinesScreen, TextEffects)
{
    xTest::eFontFolder fonts;
    fonts.Font("mono", xTest::FontText("font", "Mono", 8, 10, 0, "/interface/font/mono.bin"), MonoFile(10, 7));
    fonts.Font("smooth", xTest::FontText("font_hq", "Smooth", 12, 12, 0, "/interface/font/smooth.bin"),
               HqFile(12, 8, false));
    fonts.Font("smooth_shadow",
               xTest::FontText("font_hq", "Smooth_Shadow", 12, 12, 0, "/interface/font/smooth_shadow.bin"),
               HqFile(12, 8, true));
    const struct {
        const char* text;
        ePoint2Generic<int> at;
    } labels[] = {
        {"<f(mono)e(shadow)c(ff6040)>Shadowed mono, <f(smooth)s(12)>smooth</f></s> again", {12, 40}},
        {"<f(smooth)s(12)e(highlight)c(40c0ff)>Highlighted <c(ffe020)>smooth</c> text", {12, 120}},
    };
    int owners[2];
    for (int i = 0; i < 2; ++i) {
        xText::TextPrepare(&owners[i], 0);
        xText::TextSet(labels[i].text);
        ePoint2Generic<int> at = labels[i].at;
        xSprite::eSprite* sprite = xText::TextSprite(&at, 0);
        ASSERT_NE(sprite, nullptr);
        sprite->Draw(L_DIALOG, Vec3(float(at.x), float(at.y), 0));
    }
    xSprite::MeshFrameEnd();
    DrawLayer(L_DIALOG);
    const xTest::eScreen shot = xTest::BackBufferShot(gl_.Device());

    // The first glyph's left edge in the text colour, the space after the
    // first word the background.
    EXPECT_TRUE(Near(shot.At(12, 45), 0xFFFF6040u));
    EXPECT_TRUE(Near(shot.At(6 * 7 + 12 + 2, 45), kBackground));
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/text_effects.png", "text_effects"));
}

TEST_F(TextLinesScreen, LinesShapes)
{
    {
        const xLine::eLiner liner(L_DEBUG, false);
        DrawRect(eRect{16, 16, 112, 80}, eRGBAColor(255, 80, 64, 255), liner);
        DrawRect(eRect{24, 24, 104, 72}, eRGBAColor(255, 220, 32, 255), liner);
        Matrix34 at = Matrix34::ID;
        at.Position() = Vec3(184, 48, 0.5f);
        DrawBox(Vec3(40, 24, 0), at, eRGBAColor(64, 255, 96, 255), liner);
        Matrix34 centre = Matrix34::ID;
        centre.Position() = Vec3(64, 176, 0);
        eShape().Circle(44).Color(eRGBAColor(80, 160, 255, 255)).Height(0.5f).Draw(liner, centre);
        xGeometry::eCapsule2 capsule;
        capsule.Set(Vec2(152, 176), Vec2(216, 176));
        capsule.radius = 24;
        eShape().Area(capsule).Color(eRGBAColor(255, 96, 255, 255)).Height(0.5f).Draw(liner);
    }
    lines_.PreProcess();
    ASSERT_EQ(LayerQueue(L_DEBUG).size(), 1u);
    DrawLayer(L_DEBUG);
    const xTest::eScreen shot = xTest::BackBufferShot(gl_.Device());

    EXPECT_TRUE(Near(shot.At(60, 16), 0xFFFF5040u));   // the outer rectangle's top edge
    EXPECT_TRUE(Near(shot.At(103, 48), 0xFFFFDC20u));  // the inner one's last column
    EXPECT_TRUE(Near(shot.At(64, 48), kBackground));   // inside both
    EXPECT_TRUE(Near(shot.At(64, 176), kBackground));  // the circle's centre
    EXPECT_TRUE(Near(shot.At(184, 152), 0xFFFF60FFu)); // the capsule's top side
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/lines_shapes.png", "lines_shapes"));
}

}  // namespace
