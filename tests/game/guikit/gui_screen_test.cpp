// The GUI as the GL back end draws it: a panel over the scene, an
// untextured fill in its colour, a texture drawn texel for texel without a
// seam, a one-pixel debug frame on whole pixels, a scissored fill, the
// render library's stand-in for a missing image, and the same frame dimmed. Compared with
// their pictures and probed where the colours are fixed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/global_module.h"
#include "game/guikit/binding/guikit_loom_render.h"
#include "game/guikit/binding/guikit_loom_texture.h"
#include "game/guikit/binding/guikit_render_cache.h"
#include "io/repository.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/material/material_registry.h"
#include "render/material/shader.h"
#include "render/sprite/sprite_mesh.h"
#include "test_paths.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"
#include "tests/support/setting_guard.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr uint32_t kSize = 256;
constexpr D3DCOLOR kScene = 0xFF203040u;
constexpr uint32_t kPanel = 0xFF506070u, kRed = 0xFFD03020u, kWhite = 0xFFFFFFFFu, kGold = 0xFFE0B020u,
                   kBlue = 0xFF0000FFu;

// A DDS file of 32-bit A8R8G8B8 texels.
std::string Dds(int width, int height, uint32_t (*texel)(int, int))
{
    std::string s;
    auto u32 = [&s](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            s.push_back(char(v >> (8 * i) & 0xFF));
    };
    for (uint32_t v : {0x20534444u, 124u, 0x1007u, uint32_t(height), uint32_t(width), 0u, 0u, 1u})
        u32(v);
    s.append(44, '\0');
    for (uint32_t v : {32u, 0x41u, 0u, 32u, 0xFF0000u, 0xFF00u, 0xFFu, 0xFF000000u, 0x1000u, 0u, 0u, 0u, 0u})
        u32(v);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            u32(texel(x, y));
    return s;
}

testing::AssertionResult Near(uint32_t texel, uint32_t wanted)
{
    for (int shift : {16, 8, 0})
        if (std::abs(int((texel >> shift) & 0xFF) - int((wanted >> shift) & 0xFF)) > 3)
            return testing::AssertionFailure() << std::hex << texel << " instead of " << wanted;
    return testing::AssertionSuccess();
}

GUI::Quad Box(float left, float top, float right, float bottom)
{
    return {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
}

class GuiScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_GL(gl_.Factory() != nullptr);
        ASSERT_TRUE(gl_.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
        xIo::xRepository::Mount(xIo::eFileName(VARN_SHADER_DIR), "/shader/", 0);
        xRender::xShader::Init();
        Write("_gui_white.dds", Dds(4, 4, [](int, int) { return kWhite; }));
        // 8 x 8: a red and gold checker of single texels in a white border.
        Write("Checks.dds", Dds(8, 8, [](int x, int y) {
                  return x == 0 || y == 0 || x == 7 || y == 7 ? kWhite : ((x + y) & 1) ? kGold : kRed;
              }));
        xIo::xRepository::Mount(xIo::eFileName(folder_ / "_gui_white.dds"),
                                xIo::eResourceName("/interface/trellis/textures/system/_gui_white.dds"), 0);
        xIo::xRepository::Mount(xIo::eFileName(folder_ / "Checks.dds"),
                                xIo::eResourceName("/interface/trellis/textures/checks.dds"), 0);
        savedSize_ = xRender::screen.Size();
        xRender::screen.Size({int(kSize), int(kSize)});
        parallel_ = *xRender::cameraParallel;
        // As the device's start-up sizes the camera to the screen.
        xRender::cameraParallel->ViewPortSize(Vec2(kSize, kSize));
        context_.Viewport(eRect{0, 0, int(kSize), int(kSize)});
        context_.Add(xRender::eOperationId("sprite.gui_cache"), xRender::OP_NONE);
        // The sprite mesh's step hands the written vertices to the device.
        context_.Add(xRender::eOperationId("sprite.mesh"), xRender::OP_NONE);
        context_.Add(xRender::eOperationId("sprite.gui_batching"), xRender::OP_NONE);
        xRender::eContext::Push(&context_);
        render_ = std::make_unique<Game::GUI_LOOM_Render>();
        opened_ = true;
    }
    void TearDown() override
    {
        if (!opened_)
            return;
        render_.reset();
        context_.Clear();
        xRender::eContext::Pop();
        Game::ClearGUISprites();
        xRender::ClearLayers();
        xRender::xSprite::MeshRelease();
        xRender::xShader::Release();
        xRender::xMaterial::eStaticInfo::ReleaseShaders(true);
        xIo::xRepository::Unmount("/interface/trellis/textures/checks.dds");
        xIo::xRepository::Unmount("/interface/trellis/textures/system/_gui_white.dds");
        xIo::xRepository::Unmount("/shader/");
        *xRender::cameraParallel = parallel_;
        xRender::screen.Size(savedSize_);
        // The bitmaps and presets the images were read into.
        GlobalDestroy("mod");
        GlobalDestroy("app");
    }
    void Write(const std::string& name, const std::string& bytes)
    {
        FILE* file = std::fopen((folder_ / name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    // The window: a panel, a texture 1:1 and magnified, a debug frame, a
    // scissored fill and a missing image.
    void DrawWindow()
    {
        Game::GUI_LOOM_Render& r = *render_;
        const GUI::Color white{0xFF, 0xFF, 0xFF, 0xFF};
        const GUI::Quad whole = Box(0, 0, 1, 1);
        r.FillQuad(Box(16, 16, 240, 240), GUI::Color{0xFF, 0x50, 0x60, 0x70});
        r.DrawTexturedQuadByName("/interface/trellis/textures/checks.dds", white, whole, Box(32, 32, 40, 40), false);
        r.DrawTexturedQuadByName("/interface/trellis/textures/checks.dds", white, whole, Box(56, 32, 120, 96), false);
        r.DrawDebugFrame(Box(140.6f, 32.2f, 220.9f, 96.7f));
        r.SetClipRect(GUI::ClipRect{150, 120, 40, 40});
        r.FillQuad(Box(130, 110, 210, 180), GUI::Color{0xFF, 0xD0, 0x30, 0x20});
        r.SetClipRect(GUI::ClipRect{0, 0, 0, 0});
        r.DrawTexturedQuadByName("/interface/trellis/textures/missing.dds", white, whole, Box(32, 120, 96, 184),
                                 false);
    }
    xTest::eScreen Shot()
    {
        xRender::dev->Clear(0, nullptr, D3DCLEAR_TARGET, kScene, 1.0f, 0);
        context_.Render();
        context_.Clear();
        xRender::xSprite::MeshFrameEnd();
        return xTest::BackBufferShot(gl_.Device());
    }

    OutputFlagsGuard flags_{Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG};
    xTest::eGlRenderDevice gl_;
    xTest::eSetting<int> psVersion_{"r_psVersion", 0};
    TempFolder folder_;
    xRender::eCamera parallel_;
    xRender::eContext context_;
    std::unique_ptr<Game::GUI_LOOM_Render> render_;
    ePoint2Generic<int> savedSize_;
    bool opened_ = false;
};

TEST_F(GuiScreen, AWindowOverTheScene)
{
    DrawWindow();
    const xTest::eScreen shot = Shot();
    if (const char* keep = std::getenv("VARN_KEEP_SHOT"))
        xTest::SavePng(keep, shot);
    EXPECT_TRUE(Near(shot.At(8, 8), kScene));
    EXPECT_TRUE(Near(shot.At(16, 16), kPanel));
    EXPECT_TRUE(Near(shot.At(239, 239), kPanel));
    EXPECT_TRUE(Near(shot.At(240, 240), kScene));
    // 1:1, texel for texel: the border and the first inner texels. The
    // right and bottom coordinates end a texel in, so the last column and
    // row give way to the ones before them.
    EXPECT_TRUE(Near(shot.At(32, 32), kWhite));
    EXPECT_TRUE(Near(shot.At(33, 33), kRed));
    EXPECT_TRUE(Near(shot.At(34, 33), kGold));
    EXPECT_TRUE(Near(shot.At(40, 40), kPanel));
    // Magnified: seven texels over 64 pixels, in blocks without seams.
    EXPECT_TRUE(Near(shot.At(60, 46), kWhite));
    EXPECT_TRUE(Near(shot.At(70, 46), kRed));
    EXPECT_TRUE(Near(shot.At(80, 46), kGold));
    EXPECT_TRUE(Near(shot.At(119, 95), kRed));
    // The debug frame: one blue pixel inside the truncated box.
    EXPECT_TRUE(Near(shot.At(180, 32), kBlue));
    EXPECT_TRUE(Near(shot.At(180, 33), kPanel));
    EXPECT_TRUE(Near(shot.At(140, 60), kBlue));
    EXPECT_TRUE(Near(shot.At(141, 60), kPanel));
    // The scissor: red only inside 150..189, 120..159.
    EXPECT_TRUE(Near(shot.At(150, 120), kRed));
    EXPECT_TRUE(Near(shot.At(189, 159), kRed));
    EXPECT_TRUE(Near(shot.At(149, 130), kPanel));
    EXPECT_TRUE(Near(shot.At(190, 130), kPanel));
    EXPECT_TRUE(Near(shot.At(170, 160), kPanel));
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/guikit_window.png",
                                     "guikit_window"));
}

TEST_F(GuiScreen, TheDimmedWindow)
{
    DrawWindow();
    render_->GetCache()->SetDimmed(true);
    const xTest::eScreen shot = Shot();
    EXPECT_TRUE(Near(shot.At(8, 8), kScene));
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/guikit_window_dimmed.png",
                                     "guikit_window_dimmed"));
}

}  // namespace
