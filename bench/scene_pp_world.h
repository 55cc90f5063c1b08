#pragma once
// The pather benchmarks' scene: a square kilometre of land (2000 × 2000
// nodes of half a unit from the origin, patches of rough ground and slopes)
// with 500 buildings (turned boxes of 6 to 30 units a side in the path storage, class
// "building", impassable for the profile "foot") from a seeded generator,
// so that the straight paths, the grid and the networks are measured over
// the same world. Made once, on first use, and kept for the program's life.
//
//     const xSceneBench::ePatherWorld& world = xSceneBench::PatherWorld();
//     xPather::eHandle handle(world.foot);
#include <memory>
#include <vector>

#include "geometry/bounding_object.h"
#include "scene/land/land_heightmap.h"
#include "scene/pp/pp_profile.h"
#include "scene/scene/scene_extenders.h"
#include "scene/spatial/spatial_area.h"

namespace xSceneBench {

struct ePatherWorld {
    static constexpr float kSide = 1000;
    static constexpr int kBuildings = 500;

    xScene::eExtenders extenders;
    eEventRouter router;
    xScene::xLand::eHeightmap land;
    const xPather::eProfile* foot = nullptr;
    std::vector<std::unique_ptr<xGeometry::eBoundingTemplate<xGeometry::eObb2>>> shapes;
    std::vector<std::unique_ptr<xSpatial::eArea>> buildings;
};

const ePatherWorld& PatherWorld();

}  // namespace xSceneBench
