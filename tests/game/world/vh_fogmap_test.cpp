// A kingdom's explored map: the cell of a point, reveals and their
// counters, the stored bits both ways, and the reveal pass over foreign
// buildings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/buildings/buildings_observer.h"
#include "game/extenders/extenders_extender.h"
#include "geometry/matrix34.h"
#include "game/world/world_vh_fogmap.h"
#include "io/buffer_stream.h"
#include "platform/render_recorder.h"
#include "render/device/device_startup.h"
#include "render/device/render_device.h"
#include "render/effect/fog.h"
#include "render/surface/surface.h"
#include "scene/entity/entity_zones.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_fog.h"
#include "support/sdl_text.h"
#include "support/setting_guard.h"
#include "support/surface_texels.h"

namespace {

using Game::VhFogmap;

// A world of 512 x 512 units: one cell per unit, cell (i, j) at (i, j).
std::unique_ptr<VhFogmap> Map() { return std::make_unique<VhFogmap>(0.0f, 0.0f, 512.0f, 512.0f); }

uint64_t Explored(const VhFogmap& map)
{
    uint64_t count = 0;
    for (int bi = 0; bi < VhFogmap::kBlocks; ++bi)
        for (int bj = 0; bj < VhFogmap::kBlocks; ++bj)
            count += map.BlockCount(bi, bj);
    return count;
}

TEST(VhFogmapTest, APointMapsToTheCellUnderItAndTheBordersLieOutside)
{
    const auto map = Map();
    struct Case {
        float x, y;
        bool inside;
        int i, j;
    };
    const Case cases[] = {
        {0.0f, 0.0f, true, 0, 0},      {511.9f, 3.5f, true, 511, 3},
        {512.0f, 10.0f, false, 0, 0},  // maxX gives 512
        {-0.5f, 10.0f, false, 0, 0},   // less than a cell left of minX: outside, not cell 0
        {10.0f, -0.01f, false, 0, 0},
    };
    for (const Case& c : cases) {
        int i = -1;
        int j = -1;
        EXPECT_EQ(map->CellOf(c.x, c.y, i, j), c.inside) << c.x << ", " << c.y;
        if (c.inside) {
            EXPECT_EQ((std::pair{i, j}), (std::pair{c.i, c.j}));
        }
    }
}

TEST(VhFogmapTest, ARevealCountsEachNewCellOnceAndOnlyInsideTheWorld)
{
    const auto map = Map();
    map->RevealDisc(-100.0f, 200.0f, 20.0f);  // wholly outside
    map->RevealDisc(200.5f, 200.5f, 0.4f);   // within one cell: no row, no column
    EXPECT_EQ(Explored(*map), 0u);

    map->RevealDisc(100.0f, 100.0f, 10.0f);
    const uint64_t first = Explored(*map);
    EXPECT_GT(first, 250u);  // about pi r^2
    EXPECT_LT(first, 400u);
    EXPECT_TRUE(map->IsExplored(100.0f, 100.0f));
    EXPECT_FALSE(map->IsExplored(100.0f, 115.0f));
    uint32_t counts[VhFogmap::kBlocks][VhFogmap::kBlocks];
    for (int bi = 0; bi < VhFogmap::kBlocks; ++bi)
        for (int bj = 0; bj < VhFogmap::kBlocks; ++bj)
            counts[bi][bj] = map->BlockCount(bi, bj);
    map->RevealDisc(100.0f, 100.0f, 10.0f);
    for (int bi = 0; bi < VhFogmap::kBlocks; ++bi)
        for (int bj = 0; bj < VhFogmap::kBlocks; ++bj)
            EXPECT_EQ(map->BlockCount(bi, bj), counts[bi][bj]);

    // On the border only the cells inside are explored; the counters agree
    // with the cells.
    map->Reset();
    map->RevealDisc(0.0f, 0.0f, 10.0f);
    uint32_t cells = 0;
    for (int i = 0; i < VhFogmap::kBlock; ++i)
        for (int j = 0; j < VhFogmap::kBlock; ++j)
            cells += map->Cell(i, j);
    EXPECT_EQ(map->BlockCount(0, 0), cells);
    EXPECT_EQ(Explored(*map), cells);
    EXPECT_GT(cells, 60u);
}

// The reveal rule cell by cell, as plainly as it reads: cells of the
// floored span [i0, i1) x [j0, j1) by blocks, full blocks skipped, a cell
// explored when its whole-number offsets scaled by the cell size fall
// within r.
struct PlainMap {
    PlainMap(float minX, float minY, float maxX, float maxY) : minX(minX), minY(minY), maxX(maxX), maxY(maxY) {}

    void RevealDisc(float x, float y, float r)
    {
        const float w = maxX - minX;
        const float h = maxY - minY;
        const auto toI = [&](float v) { return std::floor((v - minX) / w * 512.0f); };
        const auto toJ = [&](float v) { return std::floor((v - minY) / h * 512.0f); };
        const float ci = toI(x), cj = toJ(y);
        const int i0 = int(toI(x - r)), i1 = int(toI(x + r));
        const int j0 = int(toJ(y - r)), j1 = int(toJ(y + r));
        if (i1 <= i0 || j1 <= j0)
            return;
        const float sx = 2.0f * r / float(i1 - i0);
        const float sy = 2.0f * r / float(j1 - j0);
        for (int bi = std::max(i0 / 32, 0); bi < std::min(i1 / 32 + 1, 16); ++bi)
            for (int bj = std::max(j0 / 32, 0); bj < std::min(j1 / 32 + 1, 16); ++bj) {
                uint32_t& count = counts[size_t(bi * 16 + bj)];
                if (count >= 1024)
                    continue;
                for (int i = std::max(i0, 32 * bi); i < std::min(i1, 32 * bi + 32); ++i)
                    for (int j = std::max(j0, 32 * bj); j < std::min(j1, 32 * bj + 32); ++j) {
                        const float dx = std::trunc((float(i) - ci) * sx);
                        const float dy = std::trunc((float(j) - cj) * sy);
                        uint8_t& cell = cells[size_t(i * 512 + j)];
                        if (r * r >= dx * dx + dy * dy && !cell) {
                            cell = 1;
                            ++count;
                        }
                    }
            }
    }

    float minX, minY, maxX, maxY;
    std::vector<uint8_t> cells = std::vector<uint8_t>(512 * 512, 0);
    std::vector<uint32_t> counts = std::vector<uint32_t>(256, 0);
};

TEST(VhFogmapTest, ARevealExploresExactlyTheCellsOfThePlainRule)
{
    struct World {
        float minX, minY, maxX, maxY;
    };
    // Square cells of a unit, oblong cells off the origin, small cells,
    // cells of many units.
    const World worlds[] = {
        {0, 0, 512, 512}, {-300.0f, 40.0f, 724.0f, 296.0f}, {0, 0, 100, 100}, {0, 0, 10000, 10000}};
    for (const World& world : worlds) {
        VhFogmap map(world.minX, world.minY, world.maxX, world.maxY);
        PlainMap plain(world.minX, world.minY, world.maxX, world.maxY);
        // Centres on and off cell corners, inside, on the borders and past
        // them; radii from under a cell to wider than the world; discs
        // overlapping, so that partly and fully explored blocks are met.
        uint32_t seed = 7;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return float(seed >> 8) / float(1u << 24);
        };
        for (int n = 0; n < 400; ++n) {
            const float w = world.maxX - world.minX;
            const float h = world.maxY - world.minY;
            const float x = world.minX + (next() * 1.3f - 0.15f) * w;
            const float y = world.minY + (next() * 1.3f - 0.15f) * h;
            const float unit = w / 512.0f;
            const float r = n % 50 == 49 ? next() * 0.8f * w : (n % 3 == 0 ? std::floor(next() * 60.0f) : next() * 60.0f) * unit;
            const float cx = n % 4 == 0 ? world.minX + std::floor((x - world.minX) / unit) * unit : x;
            map.RevealDisc(cx, y, r);
            plain.RevealDisc(cx, y, r);
        }
        for (int i = 0; i < VhFogmap::kSide; ++i)
            for (int j = 0; j < VhFogmap::kSide; ++j)
                ASSERT_EQ(map.Cell(i, j), plain.cells[size_t(i * 512 + j)]) << world.maxX << ": " << i << ", " << j;
        for (int bi = 0; bi < VhFogmap::kBlocks; ++bi)
            for (int bj = 0; bj < VhFogmap::kBlocks; ++bj)
                ASSERT_EQ(map.BlockCount(bi, bj), plain.counts[size_t(bi * 16 + bj)]) << bi << ", " << bj;

        // Discs whose centres lie far off the map, some thousands of cells
        // away, but which reach into it; each on a fresh map.
        const float w = world.maxX - world.minX;
        const float h = world.maxY - world.minY;
        const struct {
            float x, y, r;
        } far[] = {
            {-2.0f * w, 0.5f * h, 2.3f * w},  {3.0f * w, 0.3f * h, 2.2f * w},
            {0.5f * w, -4.0f * h, 4.4f * h},  {-1.5f * w, -1.5f * h, 2.4f * std::max(w, h)},
            {-9.0f * w, 0.5f * h, 9.2f * w},
        };
        for (const auto& disc : far) {
            VhFogmap fresh(world.minX, world.minY, world.maxX, world.maxY);
            PlainMap rule(world.minX, world.minY, world.maxX, world.maxY);
            fresh.RevealDisc(world.minX + disc.x, world.minY + disc.y, disc.r);
            rule.RevealDisc(world.minX + disc.x, world.minY + disc.y, disc.r);
            uint32_t explored = 0;
            for (int i = 0; i < VhFogmap::kSide; ++i)
                for (int j = 0; j < VhFogmap::kSide; ++j) {
                    ASSERT_EQ(fresh.Cell(i, j), rule.cells[size_t(i * 512 + j)]) << disc.x << ": " << i << ", " << j;
                    explored += fresh.Cell(i, j);
                }
            EXPECT_GT(explored, 1000u) << disc.x;
            for (int b = 0; b < VhFogmap::kBlocks * VhFogmap::kBlocks; ++b)
                ASSERT_EQ(fresh.BlockCount(b / 16, b % 16), rule.counts[size_t(b)]) << disc.x;
        }
    }
}

TEST(VhFogmapTest, StoredBitsReadBackHighestFirstAndMirroredLowestFirst)
{
    const auto map = Map();
    map->RevealDisc(300.0f, 40.0f, 25.0f);
    map->RevealDisc(3.0f, 1.0f, 2.0f);
    xIo::eMemoryStream stream(VhFogmap::kStoredBytes, 256);
    map->StoreBits(stream);
    ASSERT_EQ(stream.Size(), VhFogmap::kStoredBytes);

    const auto high = Map();
    xIo::eBufferStream again(stream.Buffer(), stream.Size());
    ASSERT_TRUE(high->LoadBits(again, true));
    const auto low = Map();
    xIo::eBufferStream mirrored(stream.Buffer(), stream.Size());
    ASSERT_TRUE(low->LoadBits(mirrored, false));
    for (int i = 0; i < VhFogmap::kSide; ++i)
        for (int j = 0; j < VhFogmap::kSide; ++j) {
            ASSERT_EQ(high->Cell(i, j), map->Cell(i, j)) << i << ", " << j;
            const int k = i * VhFogmap::kSide + j;
            const int m = k / 8 * 8 + (7 - k % 8);  // the same byte, the bit mirrored
            ASSERT_EQ(low->Cell(i, j), map->Cell(m / VhFogmap::kSide, m % VhFogmap::kSide)) << i << ", " << j;
        }
    for (int bi = 0; bi < VhFogmap::kBlocks; ++bi)
        for (int bj = 0; bj < VhFogmap::kBlocks; ++bj)
            EXPECT_EQ(high->BlockCount(bi, bj), map->BlockCount(bi, bj));
}

TEST(VhFogmapTest, AShortStreamLeavesTheMapAsItWas)
{
    const auto map = Map();
    map->RevealDisc(50.0f, 50.0f, 5.0f);
    const uint64_t before = Explored(*map);
    const std::vector<uint8_t> bytes(VhFogmap::kStoredBytes - 1, 0xFF);
    xIo::eBufferStream stream(bytes.data(), int(bytes.size()));
    EXPECT_FALSE(map->LoadBits(stream, true));
    EXPECT_EQ(Explored(*map), before);
    EXPECT_TRUE(map->IsExplored(50.0f, 50.0f));
    EXPECT_FALSE(map->IsExplored(200.0f, 200.0f));
}

// The renderer's fog map in system memory, 8 x 8, over a headless device;
// gone again at the end.
class RenderFogMapTest : public ::testing::Test {
protected:
    RenderFogMapTest()
    {
        hooks = xRender::SetDeviceHooks(xRender::eDeviceModule::FogMap, {});
        xRender::SetDeviceHooks(xRender::eDeviceModule::FogMap, hooks);
        hooks.found();
    }
    ~RenderFogMapTest() override { hooks.lost(true); }
    // The fog map's pixels, colour only, row by row.
    static std::vector<uint32_t> Pixels()
    {
        std::vector<uint32_t> pixels = xTest::ReadTexels(xRender::xFog::SystemMemoryFogmap()->Surface());
        for (uint32_t& pixel : pixels)
            pixel &= 0xFFFFFFu;
        return pixels;
    }

    xRender::eHeadlessDevice headless;
    xTest::eSetting<int> size{"r_fogmapSize", 8};
    xTest::eSetting<bool> need{"r_FogmapNeedSystemCopy", true};
    xRender::eDeviceHooks hooks;
};

TEST_F(RenderFogMapTest, ExploredCellsAreWhiteAfterTwoBoxFilterings)
{
    // Rows i < 128 explored, and i < 192: at 4 x 4 the pixels x = 0 are
    // white and x = 1 half grey; at 8 x 8 each of them covers two columns.
    const auto map = Map();
    std::vector<uint8_t> bytes(VhFogmap::kStoredBytes, 0);
    std::fill(bytes.begin(), bytes.begin() + 192 * VhFogmap::kSide / 8, uint8_t(0xFF));
    xIo::eBufferStream stream(bytes.data(), int(bytes.size()));
    ASSERT_TRUE(map->LoadBits(stream, true));
    ASSERT_TRUE(map->CopyToRenderFogMap());
    std::vector<uint32_t> expected;
    for (int y = 0; y < 8; ++y)
        for (uint32_t value : {0xFFFFFFu, 0xFFFFFFu, 0x808080u, 0x808080u, 0u, 0u, 0u, 0u})
            expected.push_back(value);
    EXPECT_EQ(Pixels(), expected);
}

TEST_F(RenderFogMapTest, EachFailureAnswersFalseAndLeavesTheFogMapAlone)
{
    const auto map = Map();
    map->RevealDisc(256.0f, 256.0f, 100.0f);
    const std::vector<uint32_t> blank(64, 0u);
    // The first image cannot be made.
    headless.Device().FailCreations(1);
    EXPECT_FALSE(map->CopyToRenderFogMap());
    // The last filtering cannot lock the fog map.
    IDirect3DSurface9* surface = xRender::xFog::SystemMemoryFogmap()->Surface();
    D3DLOCKED_RECT locked;
    ASSERT_TRUE(surface->LockRect(&locked, nullptr, 0));
    EXPECT_FALSE(map->CopyToRenderFogMap());
    surface->UnlockRect();
    EXPECT_EQ(Pixels(), blank);
    // No fog map.
    hooks.lost(true);
    EXPECT_FALSE(map->CopyToRenderFogMap());
    hooks.found();
    EXPECT_TRUE(map->CopyToRenderFogMap());
    EXPECT_NE(Pixels(), blank);
}

// A foreign building at (300, 300) of one piece at (100, 100), with a
// build area of half extents 3 x 4 (radius 5), in a scene that runs a game
// with the fog on.
class RevealPassTest : public ::testing::Test {
protected:
    RevealPassTest()
    {
        scene.scene.GameMode(true);
        xScene::FogEnable(true);
        building = scene.Entity({"test_building", "test_nationality"}, false);
        building->InitPlacement(Vec3(300, 300, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        auto* zones = static_cast<xEntity::eZones*>(building->ExtenderCreate("zones"));
        xTest::eTextReader r("{area \"build_area\" {static} {obb2 {center 0 0} {axis 1 0} {extent 3 4}}}");
        for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
            zones->LoadLocal(it);
        building->Spawn();
        building->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(300, 300, 0)), nullptr);
        Homeland(building, "south");
        piece = scene.Entity({"test_building_piece"}, false);
        piece->InitPlacement(Vec3(100, 100, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        piece->Spawn();
        piece->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(100, 100, 0)), nullptr);
        Game::Extender<Game::BuildingPiece>(piece)->ownerbuilding = building;
        Game::Extender<Game::Building>(building)->currentPieces.entities = {piece};
        Game::BuildingObserver::Get()->Add(building);
    }
    // The next quant of the game, ms later.
    void Quant(uint32_t ms)
    {
        scene.Step(ms);
        eEvent(xScene::EVENT_QUANT).Send();
    }
    // Two passes half a second apart: the first queues the pieces, the
    // second opens the build areas.
    void TwoPasses()
    {
        Quant(40);
        Quant(500);
    }

    ExtenderScene scene;
    xEntity::eEntity* building = nullptr;
    xEntity::eEntity* piece = nullptr;
};

TEST_F(RevealPassTest, AHumanKingdomSkipsAnUnexploredPieceAComputerOneOpensIt)
{
    VhFogmap human(0.0f, 0.0f, 512.0f, 512.0f);
    human.SetDescriptor(Game::KingdomDescriptor(eTag("north"), Game::KingdomDescriptor::kHumanPlayer));
    VhFogmap computer(0.0f, 0.0f, 512.0f, 512.0f);
    computer.SetDescriptor(Game::KingdomDescriptor(eTag("north")));
    TwoPasses();
    EXPECT_FALSE(human.IsExplored(300.0f, 300.0f));
    EXPECT_EQ(Explored(human), 0u);
    EXPECT_TRUE(computer.IsExplored(300.0f, 300.0f));
    EXPECT_TRUE(computer.IsExplored(300.0f, 304.0f));
    EXPECT_FALSE(computer.IsExplored(300.0f, 306.0f));

    // Once the human kingdom has explored the piece's cell, the pass opens
    // the building's area.
    human.RevealDisc(100.0f, 100.0f, 2.0f);
    TwoPasses();
    EXPECT_TRUE(human.IsExplored(300.0f, 300.0f));
}

TEST_F(RevealPassTest, APieceDeletedBetweenPassesIsPassedOverAndTheOwnKingdomsBuildingsAreNot)
{
    VhFogmap computer(0.0f, 0.0f, 512.0f, 512.0f);
    computer.SetDescriptor(Game::KingdomDescriptor(eTag("north")));
    Quant(40);
    ASSERT_EQ(computer.Pending(), (std::vector<xEntity::eEntity*>{piece}));
    xEntity::Delete(piece, xEntity::DM_PLAIN);
    EXPECT_EQ(computer.Pending(), (std::vector<xEntity::eEntity*>{nullptr}));
    Quant(500);
    EXPECT_FALSE(computer.IsExplored(300.0f, 300.0f));

    VhFogmap own(0.0f, 0.0f, 512.0f, 512.0f);
    own.SetDescriptor(Game::KingdomDescriptor(eTag("south")));
    TwoPasses();
    EXPECT_TRUE(own.Pending().empty());
}

}  // namespace
