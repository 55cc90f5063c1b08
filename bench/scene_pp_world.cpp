// The pather benchmarks' scene, made once.
#include "scene_pp_world.h"

#include <cmath>
#include <random>

#include "scene/pp/internal/pp_land.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/pp/pp_profiles.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_current.h"
#include "scene/spatial/spatial_extender.h"
#include "scene_app_start.h"

namespace xSceneBench {
namespace {

// The generator is seeded once and feeds the patches first, then the buildings, so a change to the
// number of patch draws also moves every building.
constexpr uint32_t kSeed = 20261217;
// Two nodes to a unit: 1000 units give 2000 nodes a side.
constexpr int kNodes = int(ePatherWorld::kSide * 2);
// Rough ground (class 3) and slopes (class 4) come in patches of this many
// nodes a side.
constexpr int kPatch = 16;

void Make(ePatherWorld& world)
{
    AppStart();
    xScene::SetCurrent(&world.extenders, &world.router);
    world.extenders.Init();
    const Vec4 all(0, 0, ePatherWorld::kSide, ePatherWorld::kSide);
    auto* first = static_cast<xScene::eClipperItem*>(xScene::eClipperManager::Get()->Item(0));
    for (int b = 0; b < xScene::eClipper::kBounds; ++b)
        first->clipper.Rect(xScene::eClipper::eBoundId(b)) = all;
    xScene::eClipperManager::Get()->Update();
    xSpatial::eStorage& path = xSpatial::eSpatialExtender::Get()->Path();
    path.Create({Vec2(0, 0), Vec2(ePatherWorld::kSide, ePatherWorld::kSide)}, 2000);

    auto& classes = xPather::eObstacleDescriptors::Get().Descriptors();
    classes.push_back({"building", {}});
    auto foot = std::make_unique<xPather::eProfile>("foot");
    for (int i = 0; i < xPather::eProfile::ClassCount; ++i)
        foot->TerrainPenalty(i) = 0;
    // Classes 3 and 4 are the ones the patches below are given; the loop above leaves every other
    // terrain class free of penalty.
    foot->TerrainPenalty(3) = 0.5f;
    foot->SlopePenalty(4) = 1;
    foot->radius = 1;
    // The single cost entry stands at index 0, the obstacle id each building is given below.
    foot->ObstacleCosts() = {xPather::eProfile::Impassable};
    world.foot = xPather::eProfiles::Get().Add(std::move(foot));

    std::mt19937 random(kSeed);
    world.land.GrowMove({kNodes, kNodes}, {0, 0}, false);
    std::uniform_int_distribution<int> kind(0, 7);
    for (int py = 0; py < kNodes; py += kPatch)
        for (int px = 0; px < kNodes; px += kPatch) {
            // One draw from 0 to 7 decides the whole patch: 0 makes it rough, 1 a slope, 2 to 7
            // leave it plain, so no patch is both. With 2000 nodes and patches of 16 there are 125
            // x 125 draws.
            const int k = kind(random);
            xScene::xLand::eCell cell;
            cell.SetPPClass(k == 0 ? 3 : 0);
            cell.SetSlopeClass(k == 1 ? 4 : 0);
            for (int y = py; y < py + kPatch && y < kNodes; ++y)
                for (int x = px; x < px + kPatch && x < kNodes; ++x)
                    world.land.DirectAccess({x, y}) = cell;
        }
    xPather::xInternal::SetLand(&world.land);

    std::uniform_real_distribution<float> at(20, ePatherWorld::kSide - 20), half(3, 15), turn(0, 3.1415927f);
    for (int i = 0; i < ePatherWorld::kBuildings; ++i) {
        auto shape = std::make_unique<xGeometry::eBoundingTemplate<xGeometry::eObb2>>();
        shape->center = Vec2(at(random), at(random));
        // Half a turn covers every orientation, since a box turned by pi is the same box.
        const float angle = turn(random);
        shape->axis = Vec2(std::cos(angle), std::sin(angle));
        shape->extent = Vec2(half(random), half(random));
        // The area is handed the shape's raw pointer. Moving the unique_ptr into world.shapes
        // leaves the box at its address, even when the vector grows.
        auto area = std::make_unique<xSpatial::eArea>(path, shape.get(), 0x40, 0);
        area->ObstacleId(0);
        area->Insert(-1);
        world.shapes.push_back(std::move(shape));
        world.buildings.push_back(std::move(area));
    }
}

}  // namespace

// Never destroyed: the benchmarks run to the program's end.
const ePatherWorld& PatherWorld()
{
    static ePatherWorld* world = [] {
        // Made on the heap before Make runs, because Make hands out the addresses of its
        // extenders, router and land; the world must not be copied or moved afterwards.
        auto* made = new ePatherWorld;
        Make(*made);
        return made;
    }();
    return *world;
}

}  // namespace xSceneBench
