#pragma once
// The least the pather's grid search asks of the features tests: the
// obstacle classes "wall" and "post" and a default movement profile of the
// radius given, to which a wall is impassable and a post costs what it is
// given, for the life of the guard. The land stays flat and open (no
// heightmap: every unit costs one). The scene's global modules go with the
// guard, so that no later test meets the profile.
//
//     const xFeaturesTest::ePatherGround ground(0.5f, 5);
//     wall.ObstacleId(ground.wall);
#include <memory>

#include "base/global_module.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/pp/pp_profile.h"
#include "scene/pp/pp_profiles.h"

namespace xFeaturesTest {

class ePatherGround {
public:
    ePatherGround(float radius, float postCost)
    {
        GlobalDestroy("scene");
        auto& classes = xPather::eObstacleDescriptors::Get().Descriptors();
        wall = int32_t(classes.size());
        classes.push_back({"wall", {}});
        post = int32_t(classes.size());
        classes.push_back({"post", {}});
        auto profile = std::make_unique<xPather::eProfile>("ground");
        for (int i = 0; i < xPather::eProfile::ClassCount; ++i)
            profile->TerrainPenalty(i) = 0;
        profile->radius = radius;
        profile->ObstacleCosts().assign(classes.size(), 0.0f);
        profile->ObstacleCosts()[size_t(wall)] = xPather::kBlocked;
        profile->ObstacleCosts()[size_t(post)] = postCost;
        xPather::eProfiles::Get().Add(std::move(profile));
    }
    ~ePatherGround() { GlobalDestroy("scene"); }
    ePatherGround(const ePatherGround&) = delete;
    ePatherGround& operator=(const ePatherGround&) = delete;

    int32_t wall = -1;
    int32_t post = -1;
};

}  // namespace xFeaturesTest
