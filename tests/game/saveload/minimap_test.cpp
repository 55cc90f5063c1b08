// The minimap and the screenshots without a window: the top-down camera,
// the image scaled and written as "DXT1", the size command, the reports,
// the pass's switches put back, which stores save a minimap, and the
// saver's events.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/event_value.h"
#include "base/set.h"
#include "game/saveload/saveload_minimap.h"
#include "game/saveload/saveload_minimap_listener.h"
#include "io/repository.h"
#include "platform/image_dds.h"
#include "render/context/camera.h"
#include "render/sprite/internal/target_common.h"
#include "render/sprite/target.h"
#include "render/context/paint_targets.h"
#include "render/effect/haze.h"
#include "render/light/shadow.h"
#include "scene/scene/scene_location.h"
#include "tests/game/engine_control/engine_commands_support.h"
#include "tests/support/console_capture.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"

namespace {

namespace SaveLoad = Game::SaveLoad;

// The texels a ".dds" file of one BC1 image decodes to.
std::vector<uint32_t> Decoded(const std::vector<uint8_t>& file, uint32_t& side)
{
    xPlatform::xImage::eDdsHeader header{};
    std::memcpy(&header, file.data() + 4, sizeof header);
    side = header.width;
    EXPECT_EQ(header.height, header.width);
    EXPECT_EQ(xPlatform::xImage::Classify(header.format), xPlatform::xImage::eDdsKind::bc1);
    std::vector<uint32_t> texels(size_t(side) * side);
    xPlatform::xImage::DecodeDds(xPlatform::xImage::eDdsKind::bc1, file.data() + 4 + sizeof header, side, side,
                                 texels.data());
    return texels;
}

int Channel(uint32_t texel, int c) { return int((texel >> (8 * c)) & 0xFF); }

// A map's picture: red on the left half, blue on the right.
std::vector<uint32_t> TwoColoured(uint32_t side)
{
    std::vector<uint32_t> texels(size_t(side) * side);
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x)
            texels[size_t(y) * side + x] = x < side / 2 ? 0xFFC02010u : 0xFF1030D0u;
    return texels;
}

TEST(MinimapTest, AMapWiderThanDeepIsSeenFromAboveItsCentreThroughASquareOfItsWidth)
{
    xRender::eCamera camera;
    camera.FOV(1.0f);
    SaveLoad::AimTopDown(camera, Vec4(-100, -50, 300, 250));
    EXPECT_EQ(camera.ViewPortSize(), Vec2(400, 400));
    const float height = 200.0f / std::tan(0.5f);
    EXPECT_NEAR(camera.Origin().x, 100.0f, 1e-3f);
    EXPECT_NEAR(camera.Origin().y, 100.0f, 1e-3f);
    EXPECT_NEAR(camera.Origin().z, height, 1e-2f);
    EXPECT_NEAR(camera.MaxHeight(), height + 10.0f, 1e-2f);
}

TEST(MinimapTest, TheImageIsScaledToTheSizeAndDecodesCloseToItsColours)
{
    const std::vector<uint32_t> map = TwoColoured(64);
    uint32_t side = 0;
    const std::vector<uint32_t> image = Decoded(SaveLoad::MinimapImage(map.data(), 64, 64, 16), side);
    ASSERT_EQ(side, 16u);
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_LE(std::abs(Channel(image[y * side + x], c) - Channel(x < 8 ? map[0] : map[63], c)), 8)
                    << x << "," << y;
    EXPECT_TRUE(SaveLoad::MinimapImage(nullptr, 64, 64, 16).empty());
    EXPECT_TRUE(SaveLoad::MinimapImage(map.data(), 64, 64, 0).empty());
}

TEST(MinimapTest, TheSizeCommandSetsTheEdgeOfTheFilesWritten)
{
    ExtenderScene scene;
    const std::vector<uint32_t> map = TwoColoured(64);
    RunCommand("vhMinimapSize", {Int(512)});
    EXPECT_EQ(SaveLoad::minimapSize, 512);
    ASSERT_TRUE(SaveLoad::SaveScreenshot("@/Minimap_Test.dds", map.data(), 64, 64));
    const std::string bytes = ProfileFileBytes("Minimap_Test.dds");
    ASSERT_GT(bytes.size(), 128u);
    uint32_t side = 0;
    Decoded(std::vector<uint8_t>(bytes.begin(), bytes.end()), side);
    EXPECT_EQ(side, 512u);
    RunCommand("vhMinimapSize", {Int(256)});
    EXPECT_EQ(SaveLoad::minimapSize, 256);
}

TEST(MinimapTest, AnImageThatCannotBeScaledOrWrittenIsTold)
{
    ExtenderScene scene;
    const std::vector<uint32_t> map = TwoColoured(8);
    // A file where the minimap's folder would be.
    ASSERT_TRUE(SaveLoad::SaveScreenshot("@/Blocker.dds", map.data(), 8, 8));
    xTest::eConsoleCapture console;
    EXPECT_FALSE(SaveLoad::SaveScreenshot("@/none.dds", nullptr, 0, 0));
    EXPECT_FALSE(SaveLoad::SaveScreenshot("@/Blocker.dds/minimap.dds", map.data(), 8, 8));
    EXPECT_EQ(console.Lines(), (strings{"Cannot convert minimap image!\n",
                                        "Cannot save minimap to '@/Blocker.dds/minimap.dds'\n"}));
}

// Without a device: nothing to draw, the switches put back all the same,
// nothing to save.
TEST(MinimapTest, ThePassPutsItsSwitchesBack)
{
    ExtenderScene scene;
    auto* culling = static_cast<xSet::eSet<bool>*>(xSet::Find("r_cullingEnabled", &typeid(bool)));
    ASSERT_NE(culling, nullptr);
    const bool wasCulling = culling->Value();
    const int shadows = xRender::xShadow::type;
    const bool haze = xRender::haze.Enable();
    const Vec2 viewport = xRender::cameraPerspective->ViewPortSize();
    const Vec3 origin = xRender::cameraPerspective->Origin();
    xTest::eConsoleCapture console;
    SaveLoad::RenderScreenshot("@/pass.dds", true);
    EXPECT_EQ(console.Lines(), strings{"Cannot convert minimap image!\n"});
    EXPECT_EQ(culling->Value(), wasCulling);
    EXPECT_EQ(xRender::xShadow::type, shadows);
    EXPECT_EQ(xRender::haze.Enable(), haze);
    EXPECT_EQ(xRender::paintTargets, 0u);
    EXPECT_EQ(xRender::cameraPerspective->ViewPortSize(), viewport);
    EXPECT_EQ(xRender::cameraPerspective->Origin(), origin);
}

TEST(MinimapTest, OnlyAMapStoredInTheEditorSavesAMinimap)
{
    ExtenderScene scene;
    const struct {
        bool game;
        const char* mission;
        const char* file;
    } cases[] = {
        {false, "", "/map/North_Coast/minimap.dds"},
        {false, "first", ""},
        {true, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mission);
        scene.scene.GameMode(c.game);
        scene.scene.Location(xScene::eLocation("North_Coast", c.mission));
        EXPECT_EQ(SaveLoad::MinimapFile(), c.file);
    }
    scene.scene.Location(xScene::eLocation("", ""));
    scene.scene.GameMode(false);
    EXPECT_EQ(SaveLoad::MinimapFile(), "");
    xTest::eConsoleCapture console;
    SaveLoad::minimapSaveDisable = true;
    SaveLoad::MakeMinimap();
    SaveLoad::minimapSaveDisable = false;
    EXPECT_EQ(console.Lines(), strings{"MakeMinimap has disabled save!!!\n"});
}

TEST(MinimapTest, TheSaverFollowsTheEditorSwitch)
{
    ExtenderScene scene;
    auto* saver = SaveLoad::SceneSaveMiniMapListener::SE_Find();
    ASSERT_NE(saver, nullptr);
    for (bool on : {true, false}) {
        bool value = on;
        eEventValue<bool> data(&value);
        eEvent(SaveLoad::SceneSaveMiniMapListener::kEditorMode, &data).Send();
        EXPECT_EQ(saver->EditorMode(), on);
    }
}

// On the GL back end (offscreen): the common target holding a map of two
// colours, read back, scaled and written, decodes within 8 of them.
TEST(MinimapTest, OnGlTheTargetOfATwoColouredMapIsSavedCloseToItsColours)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(256, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    {
        ExtenderScene scene;
        xRender::eTarget* target = xRender::eTarget::Common();
        ASSERT_NE(target, nullptr);
        const uint32_t left = 0xFFC02010u, right = 0xFF1030D0u;
        target->Clear(eRGBAColor(0xC0, 0x20, 0x10, 0xFF), 1.0f, 0);
        const D3DRECT half{256, 0, 512, 512};
        gl.Device()->Clear(1, &half, D3DCLEAR_TARGET, right, 1.0f, 0);
        SaveLoad::minimapSize = 64;
        ASSERT_TRUE(SaveLoad::SaveScreenshot("@/Gl_Minimap.dds"));
        SaveLoad::minimapSize = 256;
        const std::string bytes = ProfileFileBytes("Gl_Minimap.dds");
        ASSERT_GT(bytes.size(), 128u);
        uint32_t side = 0;
        const std::vector<uint32_t> image = Decoded(std::vector<uint8_t>(bytes.begin(), bytes.end()), side);
        ASSERT_EQ(side, 64u);
        for (uint32_t y = 0; y < side; ++y)
            for (uint32_t x = 0; x < side; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_LE(std::abs(Channel(image[y * side + x], c) - Channel(x < 32 ? left : right, c)), 8)
                        << x << "," << y;
    }
    xRender::xInternal::ReleaseCommonTarget(true);
}

}  // namespace
