#pragma once
// What the pather tests share: its settings files written for the life of a
// guard (the "scene" modules read them when first asked and are destroyed
// at its end), and a ready world: a scene with the pather bound
// (0, 0)-(100, 100) inside the world (-500, -500)-(500, 500), the classes
// "wall" (damage) and "hedge", the profile "foot" (open ground 0 extra,
// "wall" impassable, "hedge" 5), and a heightmap of 200 x 200 nodes of half a
// unit from the origin, every node of class 0.
//
//     xTest::ePatherSettings files({{"/set/obstacles.set", "{wall \"damage\"}"}});
//     class CostTest : public xTest::ePatherWorld {};
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/global_module.h"
#include "geometry/bounding_object.h"
#include "io/repository.h"
#include "loombase/randomizer.h"
#include "render/effect/haze.h"
#include "scene/entity/entity.h"
#include "scene/land/land_heightmap.h"
#include "scene/pp/internal/pp_land.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/pp/pp_profiles.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene_fixture.h"
#include "scene/spatial/spatial_extender.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace xTest {

class ePatherSettings {
public:
    // Each file at its resource name, written under a name of another case.
    explicit ePatherSettings(const std::vector<std::pair<std::string, std::string>>& files)
    {
        for (const auto& [resource, text] : files) {
            std::string title = resource.substr(resource.rfind('/') + 1);
            title[0] = char(title[0] - 'a' + 'A');
            const std::string disk = folder_ / title;
            WriteFileBytes(disk, text);
            xIo::xRepository::Mount(xIo::eFileName(disk), xIo::eResourceName(resource.c_str()), 0);
        }
    }
    ~ePatherSettings()
    {
        GlobalDestroy("scene");
        xIo::xRepository::Unmount("/set/");
    }
    ePatherSettings(const ePatherSettings&) = delete;
    ePatherSettings& operator=(const ePatherSettings&) = delete;

private:
    TempFolder folder_;
};

class ePatherWorld : public ::testing::Test {
protected:
    using eCircle = xGeometry::eBoundingTemplate<xGeometry::eCircle2>;

    ePatherWorld()
    {
        savedGenerator_ = xRnd::randomizer;
        xRnd::randomizer = &generator_;
        // The clippers hand the user's rectangles to the render haze.
        savedHaze_ = xRender::haze;
        auto* clippers = xScene::eClipperManager::Get();
        auto* first = static_cast<xScene::eClipperItem*>(clippers->Item(0));
        for (int b = 0; b < xScene::eClipper::kBounds; ++b)
            first->clipper.Rect(xScene::eClipper::eBoundId(b)) = Vec4(-500, -500, 500, 500);
        first->clipper.Rect(xScene::eClipper::BOUND_PATHER) = Vec4(0, 0, 100, 100);
        clippers->Update();
        xSpatial::eSpatialExtender::Get()->Path().Create({Vec2(-500, -500), Vec2(500, 500)}, 2000);

        auto& classes = xPather::eObstacleDescriptors::Get().Descriptors();
        classes.push_back({"wall", {}});
        classes.back().flags.Flag(xPather::OF_DAMAGE, true);
        classes.push_back({"hedge", {}});
        auto profile = std::make_unique<xPather::eProfile>("foot");
        for (int i = 0; i < xPather::eProfile::ClassCount; ++i)
            profile->TerrainPenalty(i) = 0;
        profile->radius = 1;
        profile->ObstacleCosts() = {100000, 5};
        foot = xPather::eProfiles::Get().Add(std::move(profile));

        land.GrowMove({200, 200}, {0, 0}, false);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                land.DirectAccess({x, y}) = xScene::xLand::eCell();
        previousLand_ = xPather::xInternal::SetLand(&land);
        mover.SetPlacement(&moverAt, nullptr);
    }
    ~ePatherWorld() override
    {
        for (auto& area : areas)
            area->area.Remove();
        xPather::xInternal::SetLand(previousLand_);
        GlobalDestroy("scene");
        xRnd::randomizer = savedGenerator_;
        xRender::haze = savedHaze_;
    }

    // Gives the nodes of the rectangle [x0, x1) x [y0, y1) (world units) the
    // path-planning class.
    void Terrain(float x0, float y0, float x1, float y1, int pp)
    {
        for (int y = int(y0 * 2); y < int(y1 * 2); ++y)
            for (int x = int(x0 * 2); x < int(x1 * 2); ++x)
                land.DirectAccess({x, y}).SetPPClass(pp);
    }

    struct eObstacle {
        eCircle shape;
        xSpatial::eArea area;
    };
    // A circle in the path storage, of the class (-1 none) and owner.
    xSpatial::eArea& Obstacle(const Vec2& center, float radius, int32_t id, xEntity::eEntity* owner)
    {
        auto obstacle = std::make_unique<eObstacle>();
        obstacle->shape.center = center;
        obstacle->shape.radius = radius;
        obstacle->area.Construct(xSpatial::PathStorage(), &obstacle->shape, 0x40, 0);
        obstacle->area.Setup(owner, 0);
        obstacle->area.ObstacleId(id);
        obstacle->area.Insert(-1);
        areas.push_back(std::move(obstacle));
        return areas.back()->area;
    }

    eThrowingHandlerGuard errors;
    eSceneFixture scene;
    const xPather::eProfile* foot = nullptr;
    xScene::xLand::eHeightmap land;
    Vec3 moverAt{10, 10, 0};
    xEntity::eEntity mover;
    xEntity::eEntity other;
    std::vector<std::unique_ptr<eObstacle>> areas;

private:
    xRnd::eRandomizer generator_;
    xRnd::eRandomizer* savedGenerator_;
    xRender::eHaze savedHaze_;
    const xScene::xLand::eHeightmap* previousLand_ = nullptr;
};

}  // namespace xTest
