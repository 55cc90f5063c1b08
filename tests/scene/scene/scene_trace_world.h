#pragma once
// What the ray-trace tests share: a map with a rolling land of 20 x 20
// units (water over the west, shallow water beside it, deep water in the
// north-west corner) and three prototypes with volumes, spawned at run time:
// "crate" (one box), "tower" (a box with a sphere on top) and "gate" (a
// solid holed wall with a door-shaped hole through it).
//
//     class MyTrace : public xTest::eTraceWorld {};
//     LoadWorld();
//     xEntity::eEntity* crate = Spawn("crate", Vec3(5, 5, 0), 0);
#include <cmath>
#include <string>

#include "scene/entity/entity.h"
#include "scene/entity/entity_spawn.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_trace.h"
#include "scene/spatial/spatial_extender.h"
#include "tests/scene/land/land_support.h"

namespace xTest {

class eTraceWorld : public eLandMap {
protected:
    static constexpr float kWater = 0.9f;

    eTraceWorld()
    {
        File("Map/Map1/.heightmap", HeightmapBytes(41, 41, 0.0f, Ground, Type));
        File("Map/Map1/MAP", "{\"land\" {entity} {water_altitude 0.9}}\n");
        File("Entity/Trace/Crate.def", "{entity {constrain none} {skeleton {bone \"Body\" {position 0 0 0.75}}}\n"
                                       "  {\"volumes\" {\"Body\" {bone \"Body\"} {box 1.5 1 1.5}}}}");
        File("Entity/Trace/Tower.def", "{entity {constrain none}\n"
                                       "  {\"volumes\" {\"Base\" {position 0 0 1} {box 1 1 2}}\n"
                                       "              {\"Top\" {position 0 0 2.8} {sphere 0.8}}}}");
        File("Entity/Trace/Gate.def", "{entity {constrain none}\n"
                                      "  {\"volumes\" {\"Wall\" {position 0 0 1.5} {box 0.4 4 3} {able {holed 1}}}\n"
                                      "              {\"Door\" {position 0 0 1} {box 2 1.2 2} {able clear {hole 1}}}}}");
    }

    // The ground in units at node (x, y): rising eastward from below the
    // water level (west of x = 9 everywhere) to between 1.35 and 1.85.
    static float Ground(int x, int y)
    {
        return 0.2f + 0.035f * float(x) + 0.25f * std::sin(0.15f * float(x)) * std::cos(0.125f * float(y));
    }
    // Water (PP 4) west of x = 6, deep water (PP 5) in its north, shallow
    // water (PP 3) from 6 to 9, ground elsewhere.
    static std::pair<int, int> Type(int x, int y)
    {
        if (x < 12)
            return y < 30 ? std::make_pair(4, 5) : std::make_pair(5, 6);
        if (x < 18)
            return std::make_pair(3, 4);
        return std::make_pair(1, 1);
    }

    // Loads the map, then gives the world the land's bounds (the map has no
    // clippers of its own) and lays the spatial storages over them, so that
    // their queries cut the world into cells.
    void LoadWorld()
    {
        Load();
        auto* item = static_cast<xScene::eClipperItem*>(xScene::eClipperManager::SE_Find()->Item_Get("trace"));
        for (int b = 0; b < xScene::eClipper::kBounds; ++b)
            item->clipper.Rect(xScene::eClipper::eBoundId(b)) = Vec4(0, 0, 20, 20);
        xScene::eClipperManager::SE_Find()->Update();
        xSpatial::eSpatialExtender::Get()->Init();
    }

    // A new entity of the prototype at the position, turned by the heading
    // (radians) about the vertical.
    static xEntity::eEntity* Spawn(const char* prototype, const Vec3& position, float heading)
    {
        return xEntity::eSpawn(xEntity::xRaw::eId(prototype))
            .Position(position)
            .Direction(Vec3(std::cos(heading), std::sin(heading), 0));
    }
    // The same standing on the land.
    static xEntity::eEntity* SpawnOnLand(const char* prototype, float x, float y, float heading)
    {
        return Spawn(prototype, Vec3(x, y, xScene::LandAltitude(Vec2(x, y))), heading);
    }
};

}  // namespace xTest
