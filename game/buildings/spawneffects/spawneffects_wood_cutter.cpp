// The wood cutter.
#include "game/buildings/spawneffects/spawneffects_wood_cutter.h"

#include "game/extenders/extenders_extender.h"
#include "game/world/world_nature_tree.h"
#include "geometry/bounding_object.h"
#include "scene/spatial/spatial_extender.h"

namespace Game {

namespace {
// Makes trees fall around a finished build ground, at once and in a single call. EntityPreparer
// spares trees, so their removal is left to this effect.
constexpr int kNoZonesLine = 74;
}  // namespace

void BuildingSpawnEffect_WoodCutter::OnBuildGroundReady(xEntity::eEntity* dummy)
{
    xGeometry::eObb2 area;
    // The same line number is passed twice, so missing zones and a missing area print alike.
    if (!dummy || !BuildArea(dummy, kNoZonesLine, kNoZonesLine, area))
        return;
    const xGeometry::eBoundingTemplate<xGeometry::eObb2> bound(Widened(area));
    for (xEntity::eEntity* entity : xSpatial::IntersectMain(&bound, 1, nullptr))
        if (Nature::Tree* tree = Extender<Nature::Tree>(entity))
            tree->FallDown();
}

}  // namespace Game
