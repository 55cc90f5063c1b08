/*
 * Drives the fog map from end to end: meshes rendered with the fog map as the paint target mark
 * texels, and the map is then counted, cleared, stored as a grey TGA image and loaded back. World
 * bound, enabled flag, map, resource path, repository and paint targets are shared by the whole
 * process, so the fixture sets them before a test and puts them back or clears them after it. A
 * test that writes an image into the folder itself remounts the folder before loading. The last
 * test needs no fixture and calls the device hooks by hand to follow the system memory copy.
 */
#include "render/effect/fog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "io/folders.h"
#include "io/repository.h"
#include "render/mesh/mesh_vertices.h"
#include "render/context/paint_targets.h"
#include "render/mesh/poly_mesh.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "render/device/device_startup.h"
#include "render/surface/surface.h"
#include "support/console_capture.h"
#include "support/setting_guard.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;
using xFog::eFogmap;

// A mesh of one triangle (a, b, c) in one sub-mesh.
xPolyMesh::ePolyMesh* Triangle(const Vec3& a, const Vec3& b, const Vec3& c)
{
    // The caller gets the new mesh's reference and has to release it; Draw does so.
    auto* mesh = new xPolyMesh::ePolyMesh(true);
    mesh->Create(VF_POSITION, 3, 3);
    {
        // The braces end the life of this vertex view before the index buffer is locked.
        const xMesh::eVertices v = mesh->Vertices(0);
        v[0].Position() = a;
        v[1].Position() = b;
        v[2].Position() = c;
    }
    uint16_t* i = mesh->LockIndices(LOCK_WRITE, 0, 0);
    i[0] = 0, i[1] = 1, i[2] = 2;
    mesh->UnlockIndices();
    xPolyMesh::eSubMesh sub;
    sub.info = new xPolyMesh::eSMInfo;
    sub.info->record = {uint16_t(VF_POSITION), 0, 1, 0, 3, 0};
    mesh->SubMeshes().push_back(std::move(sub));
    return mesh;
}

// The number of revealed texels of the map.
int Revealed()
{
    int n = 0;
    for (uint8_t t : xFog::Fogmap().texels)
        n += t == eFogmap::kRevealed;
    return n;
}

// A 256-unit world, one unit per texel, fog drawing on, the map clear; a
// folder as the resource folder, mounted as "/".
class FogmapTest : public testing::Test {
protected:
    void SetUp() override
    {
        // With this bound a world position is its own texel address: (x, y) lies in texels[y * 256
        // + x].
        xFog::WorldBound(Vec4(0, 0, 256, 256));
        xFog::Enabled(true);
        xFog::ClearAccumulativeFogmap();
        saved = xIo::ResourcePath();
        xIo::ResourcePath(xIo::eFileName(folder.Path()));
        Remount();
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the mount is dropped while
        // its folder object still exists.
        xIo::xRepository::Clear();
        xIo::ResourcePath(saved);
        xFog::Enabled(false);
        xFog::ClearAccumulativeFogmap();
        // Draw leaves this global at PT_FOGMAP, and a later test would inherit it.
        paintTargets = 0;
    }
    // Renders the mesh to the fog map alone and takes over the caller's reference, so a mesh
    // passed in must not be used afterwards.
    void Draw(xPolyMesh::ePolyMesh* mesh, const Matrix34& at = Matrix34::ID)
    {
        xPolyMesh::eRenderParameters parameters;
        // Only a pointer is kept here, so the matrix has to live until Render returns; a reference
        // parameter ensures that.
        parameters.transform = &at;
        paintTargets = PT_FOGMAP;
        mesh->Render(parameters);
        ReleaseReference(mesh);
    }

    // Clearing first replaces the old mount instead of adding a second one.
    void Remount() const
    {
        xIo::xRepository::Clear();
        xIo::xRepository::Mount(xIo::eFileName(folder.Path()), "/", 0);
    }

    eHeadlessDevice device;
    TempFolder folder;
    xIo::eFileName saved;
};

TEST_F(FogmapTest, AFogDrawingRevealsTheTexelsUnderItsTrianglesAndAClearForgetsThem)
{
    // A right triangle of legs 10 covers the 55 texel centres x + y < 10
    // (x, y the texel's lower corner), moved by the transform.
    Matrix34 at = Matrix34::ID;
    at.Position() = Vec3(100, 50, 7);
    Draw(Triangle(Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(0, 10, 0)), at);
    // Row y covers 10 - y texels, so 10 + 9 + ... + 1 = 55. The centres with x + y = 9 lie exactly
    // on the long side and count; without them it would be 45.
    EXPECT_EQ(Revealed(), 55);
    EXPECT_EQ(xFog::Fogmap().texels[50 * 256 + 100], eFogmap::kRevealed);
    // One row below the triangle's corner at (100, 50), which also shows that rows are stored with
    // y rising.
    EXPECT_EQ(xFog::Fogmap().texels[49 * 256 + 100], 0);
    // The scene is not a target: nothing was queued or drawn.
    EXPECT_TRUE(device.Device().Record().primitives.empty());
    xFog::ClearAccumulativeFogmap();
    EXPECT_EQ(Revealed(), 0);
    // With fog drawing off the map stays as it is.
    xFog::Enabled(false);
    // Draw still selects the fog map as target, so the switch alone keeps the texels clear.
    Draw(Triangle(Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(0, 10, 0)));
    EXPECT_EQ(Revealed(), 0);
}

TEST_F(FogmapTest, AStoredMapLoadsBackAsItWas)
{
    // Two corners lie outside the world, so the drawing must be cut to the map. What remains is
    // the strip below y = 20 - x / 15, which is not symmetric: a load that mirrored rows or
    // columns would not compare equal.
    Draw(Triangle(Vec3(-50, -50, 0), Vec3(300, 0, 0), Vec3(0, 20, 0)));
    const std::vector<uint8_t> drawn = xFog::Fogmap().texels;
    xFog::FogmapStore("/save/Slot/fogmap.tga");
    // Stored under "Slot" but read from disk as "slot": the file is written with a lower-cased
    // name.
    const std::string bytes = ReadFileBytes(folder / "save/slot/fogmap.tga");
    ASSERT_EQ(bytes.size(), 18u + 256 * 256);
    EXPECT_EQ(bytes[2], 3);  // uncompressed grey
    xFog::ClearAccumulativeFogmap();
    xFog::FogmapLoad("/save/slot/FOGMAP");
    EXPECT_EQ(xFog::Fogmap().width, 256);
    EXPECT_EQ(xFog::Fogmap().texels, drawn);
    // The store and the load take one name alike, with its extension or
    // without.
    for (const char* name : {"/save/Slot/fogmap.tga", "/save/Slot/other"}) {
        xFog::FogmapStore(name);
        xFog::ClearAccumulativeFogmap();
        // Proves the map is empty first, or a load that did nothing would pass the next check.
        EXPECT_EQ(xFog::Fogmap().texels, std::vector<uint8_t>(drawn.size(), 0)) << name;
        xFog::FogmapLoad(name);
        EXPECT_EQ(xFog::Fogmap().texels, drawn) << name;
    }
    EXPECT_EQ(ReadFileBytes(folder / "save/slot/other.tga").size(), 18u + 256 * 256);
}

TEST_F(FogmapTest, AMissingOrBadImageIsReportedAndLeavesTheMapAsItWas)
{
    std::string header(18, '\0');
    // A 4 x 4 image of 8 bits needs 16 bytes after the header; the first case supplies 15. The
    // 16-bit case gets 32, so that its depth and not its length is at fault.
    header[2] = 3, header[12] = 4, header[14] = 4, header[16] = 8;
    const struct {
        const char* what;
        std::string bytes;  // none: no file
        const char* report;
    } cases[] = {
        {"too short for its sizes", header + std::string(15, '\x7f'), "/save/fogmap.tga: bad fog map image"},
        {"no header", std::string(10, '\0'), "/save/fogmap.tga: bad fog map image"},
        {"run-length packed", [&] { std::string b = header + std::string(16, '\0'); b[2] = 11; return b; }(),
         "/save/fogmap.tga: bad fog map image"},
        {"16-bit grey", [&] { std::string b = header + std::string(32, '\0'); b[16] = 16; return b; }(),
         "/save/fogmap.tga: bad fog map image"},
        {"no width", [&] { std::string b = header + std::string(16, '\0'); b[12] = 0; return b; }(),
         "/save/fogmap.tga: bad fog map image"},
        {"missing", "", "/save/fogmap.tga: fog map image not found"},
    };
    Draw(Triangle(Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(0, 10, 0)));
    const std::vector<uint8_t> drawn = xFog::Fogmap().texels;
    // On an empty map, "left as it was" could not be told from "cleared".
    ASSERT_GT(Revealed(), 0);
    for (const auto& c : cases) {
        // Otherwise the "missing" case would find the previous case's file.
        std::filesystem::remove(folder / "save/fogmap.tga");
        if (!c.bytes.empty())
            WriteFileBytes(folder / "save/fogmap.tga", c.bytes);
        Remount();
        // Made anew for each case, so the line count covers this load only.
        xTest::eConsoleCapture capture;
        xFog::FogmapLoad("/save/fogmap");
        EXPECT_EQ(capture.Lines().size(), 1u) << c.what << ": " << capture.Text();
        EXPECT_NE(capture.Text().find(c.report), std::string::npos) << c.what << ": " << capture.Text();
        EXPECT_EQ(xFog::Fogmap().width, eFogmap::kSide) << c.what;
        EXPECT_EQ(xFog::Fogmap().texels, drawn) << c.what;
    }
}

TEST_F(FogmapTest, AnImageOfItsOwnSizeAndRowOrderIsTaken)
{
    // A 4 x 2 image stored top row first: its first stored row is y = 1.
    std::string bytes(18, '\0');
    bytes[2] = 3, bytes[12] = 4, bytes[14] = 2, bytes[16] = 8, bytes[17] = 0x20;
    // The explicit length keeps the zero bytes; without it the string would end after the first
    // byte.
    bytes += std::string("\xff\0\0\0" "\0\0\0\xff", 8);
    WriteFileBytes(folder / "save/small.tga", bytes);
    Remount();
    xFog::FogmapLoad("/save/small");
    const eFogmap& map = xFog::Fogmap();
    ASSERT_EQ(map.width, 4);
    ASSERT_EQ(map.height, 2);
    // Row 0 of the map is the second stored row, 0 0 0 255, and row 1 the first.
    EXPECT_EQ(map.texels, (std::vector<uint8_t>{0, 0, 0, 255, 255, 0, 0, 0}));
}

// The fog map's hooks as the library installed them.
xRender::eDeviceHooks FogHooks()
{
    // Setting hooks returns the previous ones, so they are read by swapping in an empty set and
    // putting them straight back.
    const xRender::eDeviceHooks hooks = xRender::SetDeviceHooks(xRender::eDeviceModule::FogMap, {});
    xRender::SetDeviceHooks(xRender::eDeviceModule::FogMap, hooks);
    return hooks;
}

TEST(FogSystemCopy, ComesWithTheDeviceWhenAskedForAndStaysOverAReset)
{
    eHeadlessDevice headless;
    xTest::eSetting<int> size("r_fogmapSize", 64);
    const xRender::eDeviceHooks hooks = FogHooks();
    ASSERT_NE(hooks.found, nullptr);
    ASSERT_NE(hooks.lost, nullptr);
    const struct {
        bool need, accumulative, made;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.need << " " << c.accumulative);
        xTest::eSetting<bool> need("r_FogmapNeedSystemCopy", c.need);
        xTest::eSetting<bool> accumulative("r_useAccumulativeFogmap", c.accumulative);
        // Called again by hand because the settings of this case were changed after the device was
        // made.
        hooks.found();
        eSurface* copy = xFog::SystemMemoryFogmap();
        ASSERT_EQ(copy != nullptr, c.made);
        if (copy == nullptr)
            continue;
        EXPECT_EQ(copy->Size().x, 64);
        EXPECT_EQ(copy->Size().y, 64);
        EXPECT_EQ(copy->Type(), ST_SYSTEM_TEXTURE);
        ASSERT_NE(copy->Surface(), nullptr);
        // A reset keeps it; a new start makes no second one.
        hooks.lost(false);
        hooks.found();
        EXPECT_EQ(xFog::SystemMemoryFogmap(), copy);
        // True ends the copy, so the next case starts without one; the pointer held in copy must
        // not be used from here on.
        hooks.lost(true);
        EXPECT_EQ(xFog::SystemMemoryFogmap(), nullptr);
    }
}

}  // namespace
