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
#include "tests/support/library_shaders.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh.h"
#include "render/mesh/poly_mesh.h"
#include "render/sprite/sprite_mesh.h"
#include "scene/scene/scene_clippers.h"
#include "scene/view/view_poly.h"
#include "support/poly_mesh_body.h"
#include "tests/game/support/extender_scene.h"

namespace {

namespace SaveLoad = Game::SaveLoad;

// The texels a ".dds" file of one BC1 image decodes to.
std::vector<uint32_t> Decoded(const std::vector<uint8_t>& file, uint32_t& side)
{
    xPlatform::xImage::eDdsHeader header{};
    // The header follows the four bytes of the file's magic and is 124 bytes long, so the texels
    // start at byte 128. The tests that read a file back therefore first make sure it is longer
    // than that.
    std::memcpy(&header, file.data() + 4, sizeof header);
    side = header.width;
    EXPECT_EQ(header.height, header.width);
    EXPECT_EQ(xPlatform::xImage::Classify(header.format), xPlatform::xImage::eDdsKind::bc1);
    // Widened before multiplying, so the product is not formed in 32 bits.
    std::vector<uint32_t> texels(size_t(side) * side);
    xPlatform::xImage::DecodeDds(xPlatform::xImage::eDdsKind::bc1, file.data() + 4 + sizeof header, side, side,
                                 texels.data());
    return texels;
}

// Channel 0 is the lowest byte: for 0xFFC02010 it gives 0x10, and channel 2 gives 0xC0. The
// comparisons run over 0 to 2 and leave the alpha in channel 3 out.
int Channel(uint32_t texel, int c) { return int((texel >> (8 * c)) & 0xFF); }

// A map's picture: red on the left half, blue on the right.
std::vector<uint32_t> TwoColoured(uint32_t side)
{
    // With a side of 64, columns 0 to 31 are red and 32 to 63 blue, so texel 0 and texel 63, the
    // two ends of the first row, can stand for the two colours.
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
    // The rectangle runs from (-100, -50) to (300, 250): 400 wide and 300 deep, its centre at
    // (100, 100). The larger extent becomes the side of the square.
    SaveLoad::AimTopDown(camera, Vec4(-100, -50, 300, 250));
    EXPECT_EQ(camera.ViewPortSize(), Vec2(400, 400));
    // Half the side over the tangent of half the field of view: 200 / tan(0.5) is about 366.1, the
    // height at which the 400 units just fill the view. MaxHeight lies 10 above the camera.
    const float height = 200.0f / std::tan(0.5f);
    EXPECT_NEAR(camera.Origin().x, 100.0f, 1e-3f);
    EXPECT_NEAR(camera.Origin().y, 100.0f, 1e-3f);
    EXPECT_NEAR(camera.Origin().z, height, 1e-2f);
    EXPECT_NEAR(camera.MaxHeight(), height + 10.0f, 1e-2f);

    // A parallel camera has no field of view: it stands one side above the
    // ground, which the orthographic picture does not depend on.
    xRender::eCamera parallel;
    SaveLoad::AimTopDown(parallel, Vec4(-100, -50, 300, 250));
    EXPECT_EQ(parallel.ViewPortSize(), Vec2(400, 400));
    EXPECT_NEAR(parallel.Origin().x, 100.0f, 1e-3f);
    EXPECT_NEAR(parallel.Origin().z, 400.0f, 1e-2f);
    EXPECT_NEAR(parallel.MaxHeight(), 410.0f, 1e-2f);
}

TEST(MinimapTest, TheImageIsScaledToTheSizeAndDecodesCloseToItsColours)
{
    const std::vector<uint32_t> map = TwoColoured(64);
    uint32_t side = 0;
    // From 64 to 16, each texel stands for 4 by 4 of the map. The seam at column 32 falls on
    // column 8, which is also an edge of BC1's blocks of 4, so no block has to hold both colours
    // and every texel can be compared. The allowance of 8 leaves room for BC1's 5 and 6 bit colour
    // channels.
    const std::vector<uint32_t> image = Decoded(SaveLoad::MinimapImage(map.data(), 64, 64, 16), side);
    ASSERT_EQ(side, 16u);
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_LE(std::abs(Channel(image[y * side + x], c) - Channel(x < 8 ? map[0] : map[63], c)), 8)
                    << x << "," << y;
    // No picture, or a size of 0, gives an empty result that the caller can test for.
    EXPECT_TRUE(SaveLoad::MinimapImage(nullptr, 64, 64, 16).empty());
    EXPECT_TRUE(SaveLoad::MinimapImage(map.data(), 64, 64, 0).empty());
}

TEST(MinimapTest, TheSizeCommandSetsTheEdgeOfTheFilesWritten)
{
    ExtenderScene scene;
    const std::vector<uint32_t> map = TwoColoured(64);
    // Larger than the map of 64, so this covers scaling up as well.
    RunCommand("vhMinimapSize", {Int(512)});
    EXPECT_EQ(SaveLoad::minimapSize, 512);
    ASSERT_TRUE(SaveLoad::SaveScreenshot("@/Minimap_Test.dds", map.data(), 64, 64));
    const std::string bytes = ProfileFileBytes("Minimap_Test.dds");
    ASSERT_GT(bytes.size(), 128u);
    uint32_t side = 0;
    Decoded(std::vector<uint8_t>(bytes.begin(), bytes.end()), side);
    EXPECT_EQ(side, 512u);
    // The size is a global setting: it goes back to 256, the value at which the other tests here
    // leave it too.
    RunCommand("vhMinimapSize", {Int(256)});
    EXPECT_EQ(SaveLoad::minimapSize, 256);
}

TEST(MinimapTest, AnImageThatCannotBeScaledOrWrittenIsTold)
{
    ExtenderScene scene;
    // Written before the capture starts, so that the console holds only the lines of the two
    // failures.
    const std::vector<uint32_t> map = TwoColoured(8);
    // A file where the minimap's folder would be.
    ASSERT_TRUE(SaveLoad::SaveScreenshot("@/Blocker.dds", map.data(), 8, 8));
    xTest::eConsoleCapture console;
    // The two calls fail at different stages: the first has no picture to convert, the second has
    // its image but a path that leads through a file. Each returns false and tells one line.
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
    // The state is read before the pass and compared afterwards, so the test does not depend on
    // what the switches were set to.
    const bool wasCulling = culling->Value();
    const int shadows = xRender::xShadow::type;
    const bool haze = xRender::haze.Enable();
    const Vec2 viewport = xRender::cameraPerspective->ViewPortSize();
    const Vec3 origin = xRender::cameraPerspective->Origin();
    xTest::eConsoleCapture console;
    // The pass has no picture to save here and ends in the message below. That is the case at
    // hand: the switches must be put back when saving fails as well.
    SaveLoad::RenderScreenshot("@/pass.dds", true);
    EXPECT_EQ(console.Lines(), strings{"Cannot convert minimap image!\n"});
    EXPECT_EQ(culling->Value(), wasCulling);
    EXPECT_EQ(xRender::xShadow::type, shadows);
    EXPECT_EQ(xRender::haze.Enable(), haze);
    // Compared with 0 rather than with an earlier value: no paint target may stay set after the
    // pass.
    EXPECT_EQ(xRender::paintTargets, 0u);
    EXPECT_EQ(xRender::cameraPerspective->ViewPortSize(), viewport);
    EXPECT_EQ(xRender::cameraPerspective->Origin(), origin);
}

TEST(MinimapTest, OnlyAMapStoredInTheEditorSavesAMinimap)
{
    ExtenderScene scene;
    // Only the first row, editor mode and no mission, gives a path. An open mission or a running
    // game each suffice to give an empty name, which means no minimap.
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
    // In the editor, but with no map named: there is no folder to save to, so the name is empty
    // again.
    scene.scene.Location(xScene::eLocation("", ""));
    scene.scene.GameMode(false);
    EXPECT_EQ(SaveLoad::MinimapFile(), "");
    xTest::eConsoleCapture console;
    // A global switch, so it is set back right after the call. No map is open at this point, yet
    // the only line told is the one about the switch.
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
    // Sends both values, so a saver that merely kept its initial state would fail one of the two.
    for (bool on : {true, false}) {
        bool value = on;
        // The data only points to this local value. The event has to be handled within Send, and
        // the expectation right after it relies on that.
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
        // The inner block ends the scene before the common target is released, and both come
        // before the device goes.
        ExtenderScene scene;
        xRender::eTarget* target = xRender::eTarget::Common();
        ASSERT_NE(target, nullptr);
        const uint32_t left = 0xFFC02010u, right = 0xFF1030D0u;
        // The same colour as left, given by channels. The whole target is cleared to red first,
        // then the rectangle below turns columns 256 to 511 blue.
        target->Clear(eRGBAColor(0xC0, 0x20, 0x10, 0xFF), 1.0f, 0);
        const D3DRECT half{256, 0, 512, 512};
        gl.Device()->Clear(1, &half, D3DCLEAR_TARGET, right, 1.0f, 0);
        SaveLoad::minimapSize = 64;
        // This overload is given no picture: it reads the common target back.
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

// A flat rectangle on the ground from (x0, y0) to (x1, y1), in one vertex
// colour, drawn by the library's "simple" material.
xRender::xPolyMesh::ePolyMesh* Tile(float x0, float y0, float x1, float y1, uint32_t color)
{
    // The corners are copied into the mesh as raw bytes, so the members must keep the order and
    // size that the position and colour flags below announce.
    struct eColored {
        Vec3 position;
        uint32_t color;
    };
    // The corners go round the rectangle, so the triangles 0 1 2 and 0 2 3 share the diagonal from
    // corner 0 to corner 2 and cover it without overlap.
    const eColored corners[4] = {{{x0, y0, 0}, color}, {{x1, y0, 0}, color}, {{x1, y1, 0}, color}, {{x0, y1, 0}, color}};
    xTest::eBody body;
    body.Bounds(Vec3(x0, y0, 0), Vec3(x1, y1, 0))
        .Sub(xRender::VF_POSITION | xRender::VF_COLOR1, 0, 2, 0, 4, 0, "tile");
    // The vertex chunk: its id, the number of vertices and the size of one, then the bytes
    // themselves. The 4 has to match the array of corners.
    body.Word(xRender::xMesh::ChunkId("VERT")).Word(4).Half(sizeof(eColored)).Half(0);
    body.bytes.append(reinterpret_cast<const char*>(corners), sizeof corners);
    body.Indices({0, 1, 2, 0, 2, 3});
    xRender::xPolyMesh::ePolyMesh* mesh = body.Made();
    // The submesh holds a reference to the material it was made with; that one is given up before
    // the pointer is overwritten, or it would never be released.
    ReleaseReference(mesh->SubMeshes()[0].material);
    mesh->SubMeshes()[0].material = xRender::xMaterial::Create("simple");
    return mesh;
}

// On the GL back end (offscreen): a map of two coloured halves (reaching
// past its edges) painted by the scene through the whole top-down pass of
// the parallel camera, saved and decoded, shows each half's colour within 8
// away from the seam.
TEST(MinimapTest, OnGlAMapOfTwoColoursPaintedFromAboveIsSavedCloseToThem)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(256, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    {
        // Made before the scene and so destroyed after it: the shaders stay available for as long
        // as the scene has something to draw.
        const auto shaders = std::make_unique<xTest::eLibraryShaders>();
        ExtenderScene scene;
        auto* clippers = xScene::eClipperManager::Get();
        // Every bound is set to the same square of 64 units. With a minimap of 64 texels, one
        // texel then stands for one unit of ground, and the seam at x = 32 falls on column 32.
        for (int bound = 0; bound < xScene::eClipper::kBounds; ++bound)
            static_cast<xScene::eClipperItem*>(clippers->Item(0))->clipper.Rect(xScene::eClipper::eBoundId(bound)) =
                Vec4(0, 0, 64, 64);
        clippers->Update();
        const uint32_t left = 0xFFC02010u, right = 0xFF1030D0u;
        // The tiles meet at 32 and reach 8 units past the map on each side, so the picture's
        // border shows tile and no background.
        for (const auto& [x0, x1, color] : {std::tuple{-8.0f, 32.0f, left}, std::tuple{32.0f, 72.0f, right}}) {
            xEntity::eEntity* tile = scene.Entity({}, false);
            tile->ConstrainMode(xEntity::eEntity::eCM_None);
            tile->InitPlacement(Vec3(0, 0, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position | xEntity::eEntity::eIP_Direction);
            tile->CreateSkeleton();
            auto* view = new ePolyView;
            view->Mesh(Tile(x0, -8, x1, 72, color));
            view->Flag(eView::F_ACTIVE, true);
            // The view is complete, with its mesh set and its active flag on, before it is added
            // to the skeleton and the entity is spawned.
            tile->Skeleton()->AddView(view);
            tile->Spawn();
            view->Preload();
        }
        SaveLoad::minimapSize = 64;
        SaveLoad::RenderScreenshot("@/Gl_Map.dds", true);
        SaveLoad::minimapSize = 256;
        const std::string bytes = ProfileFileBytes("Gl_Map.dds");
        ASSERT_GT(bytes.size(), 128u);
        uint32_t side = 0;
        const std::vector<uint32_t> image = Decoded(std::vector<uint8_t>(bytes.begin(), bytes.end()), side);
        ASSERT_EQ(side, 64u);
        for (uint32_t y = 0; y < side; ++y)
            for (uint32_t x = 0; x < side; ++x)
                for (int c = 0; c < 3 && (x < 28 || x >= 36); ++c)
                    ASSERT_LE(std::abs(Channel(image[y * side + x], c) - Channel(x < 32 ? left : right, c)), 8)
                        << x << "," << y;
        // Released inside the block, while the scene and the device are still there.
        xRender::xSprite::MeshRelease();
    }
    xRender::xInternal::ReleaseCommonTarget(true);
}

}  // namespace
