// The spawn effects' base: its events and the build area it reads.
#include "game/buildings/spawneffects/spawneffects_effect.h"

#include "base/console.h"
#include "game/utility/utility_build_area.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_zones.h"

namespace Game {

namespace {
// Gives the spawn effects their event subscriptions and the two area helpers they share. BuildArea
// reads an entity's build area and reports a failure on the console, so callers only have to stop
// on false. Widened then gives the larger box used for clearing.
constexpr xConsole::eMode kError = 3;
}  // namespace

BuildingSpawnEffect::BuildingSpawnEffect()
{
    // The base HandleEvent ignores both events, so an effect reacts to them only by overriding it.
    SetHandler(EVENT_LOOK_REPLACED);
    SetHandler(xEntity::EVENT_DELETING);
}

BuildingSpawnEffect::~BuildingSpawnEffect() = default;

bool BuildingSpawnEffect::BuildArea(const xEntity::eEntity* entity, int zonesLine, int areaLine,
                                    xGeometry::eObb2& box)
{
    if (!entity)
        return false;
    // Kept apart from the area look-up so that the message can tell the two failures apart.
    const bool zoned = entity->ExtenderFind(xEntity::eZones::FastId()) != nullptr;
    if (zoned && GetBuildAreaBox(entity, box))
        return true;
    xConsole::eWriter(kError) << "Can't find build area zone in building " << xEntity::Name(entity)
                              << ".Buildings/SpawnEffects/BuildingSpawnEffect line " << (zoned ? areaLine : zonesLine)
                              << xConsole::endl;
    return false;
}

xGeometry::eObb2 BuildingSpawnEffect::Widened(const xGeometry::eObb2& box)
{
    xGeometry::eObb2 wide = box;
    // Half extents of 10 by 6 become 15 by 9; the rest of the box stays as copied.
    wide.extent = Vec2(box.extent.x * 1.5f, box.extent.y * 1.5f);
    return wide;
}

}  // namespace Game
