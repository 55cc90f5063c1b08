#pragma once
// Open ground for the walking tests: a scene whose pather bound is
// (0, 0)-(100, 100), the obstacle class "wall" that the profile "walk_foot"
// (radius 0.5) cannot pass, blocking boxes put down by the test, units with
// a plain mover of that profile (or another mover class), and a game randomizer of the test's own.
//
//     class PlacementTest : public WalkWorld {};
//     Box(Vec2(20, 20), Vec2(24, 24));
//     xEntity::eEntity* unit = Unit(Vec3(10, 10, 0));
#include <memory>
#include <vector>

#include "../support/extender_scene.h"
#include "base/global_module.h"
#include "game/ai/ai_mover.h"
#include "geometry/bounding_object.h"
#include "geometry/obb2.h"
#include "loombase/randomizer.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/pp/pp_profile.h"
#include "scene/pp/pp_profiles.h"
#include "scene/scene/scene_clippers.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_extender.h"
#include "scene/spatial/spatial_storage.h"
#include "support/sdl_text.h"

// Open ground for the pather inside the bound (min x, min y, max x, max y)
// of the scene's first clipper: path and main storages, the obstacle class
// "wall" and the profile "walk_foot" (radius 0.5) that cannot pass it; the
// profile. The scene's module keeps them until it is destroyed.
inline const xPather::eProfile* PatherGround(const Vec4& bound)
{
    auto* clippers = xScene::eClipperManager::Get();
    static_cast<xScene::eClipperItem*>(clippers->Item(0))->clipper.Rect(xScene::eClipper::BOUND_PATHER) = bound;
    clippers->Update();
    xSpatial::eSpatialExtender::Get()->Path().Create({Vec2(-500, -500), Vec2(500, 500)}, 2000);
    xSpatial::eSpatialExtender::Get()->Main().Create({Vec2(-500, -500), Vec2(500, 500)}, 2000);
    xPather::eObstacleDescriptors::Get().Descriptors().push_back({"wall", {}});
    auto profile = std::make_unique<xPather::eProfile>("walk_foot");
    for (int i = 0; i < xPather::eProfile::ClassCount; ++i)
        profile->TerrainPenalty(i) = 0;
    profile->radius = 0.5f;
    profile->ObstacleCosts() = {100000};
    return xPather::eProfiles::Get().Add(std::move(profile));
}

class WalkWorld : public testing::Test {
protected:
    // Oriented boxes: the cost model sweeps capsules, which meet them.
    using eBox = xGeometry::eBoundingTemplate<xGeometry::eObb2>;

    WalkWorld()
    {
        saved_ = xRnd::randomizer;
        xRnd::randomizer = &generator;
        auto* clippers = xScene::eClipperManager::Get();
        auto* first = static_cast<xScene::eClipperItem*>(clippers->Item(0));
        for (int b = 0; b < xScene::eClipper::kBounds; ++b)
            first->clipper.Rect(xScene::eClipper::eBoundId(b)) = Vec4(-500, -500, 500, 500);
        foot = PatherGround(Vec4(0, 0, 100, 100));
    }
    ~WalkWorld() override
    {
        for (auto& box : boxes)
            box->area.Remove();
        boxes.clear();
        scene_.reset();
        GlobalDestroy("scene");
        xRnd::randomizer = saved_;
    }

    // A wall over [min, max].
    void Box(const Vec2& min, const Vec2& max)
    {
        auto box = std::make_unique<eWall>();
        box->shape.center = Vec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
        box->shape.axis = Vec2(1, 0);
        box->shape.extent = Vec2((max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f);
        box->area.Construct(xSpatial::PathStorage(), &box->shape, 0x40, 0);
        box->area.Setup(nullptr, 0);
        box->area.ObstacleId(0);
        box->area.Insert(-1);
        boxes.push_back(std::move(box));
    }

    // A spawned unit at the position, facing +x, with a mover of walk_foot
    // and the extra extenders.
    xEntity::eEntity* Unit(const Vec3& at, const char* mover = "test_imover")
    {
        xEntity::eEntity* unit = scene.Entity({mover});
        xTest::eTextReader reader("{pathprofile \"walk_foot\"}");
        Game::AI::eIMover::Get(unit)->Load(reader.reader);
        const Vec3 facing(1, 0, 0);
        unit->SetPlacement(&at, &facing);
        return unit;
    }

    // A circle of radius 0.5 in the main storage where the unit stands, as
    // units have; the test removes it.
    xSpatial::eArea& Presence(xEntity::eEntity* unit)
    {
        auto presence = std::make_unique<ePresence>();
        presence->shape.center = Vec2(unit->Position().x, unit->Position().y);
        presence->shape.radius = 0.5f;
        presence->area.Construct(xSpatial::MainStorage(), &presence->shape, 1, 0x80);
        presence->area.Setup(unit, 0);
        presence->area.Insert(-1);
        presences.push_back(std::move(presence));
        return presences.back()->area;
    }

    struct ePresence {
        xGeometry::eBoundingTemplate<xGeometry::eCircle2> shape;
        xSpatial::eArea area;
    };
    std::vector<std::unique_ptr<ePresence>> presences;

    struct eWall {
        eBox shape;
        xSpatial::eArea area;
    };
    std::unique_ptr<ExtenderScene> scene_ = std::make_unique<ExtenderScene>();
    ExtenderScene& scene = *scene_;
    const xPather::eProfile* foot = nullptr;
    std::vector<std::unique_ptr<eWall>> boxes;
    xRnd::eRandomizer generator;

private:
    xRnd::eRandomizer* saved_;
};
