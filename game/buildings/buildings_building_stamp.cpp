// The building's mark on the ground: its stamp and the dummy that carries
// its build ground.
#include "game/buildings/buildings_build_ground.h"
#include "game/buildings/buildings_building.h"
#include "game/utility/utility_build_area.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_zones.h"

namespace Game {

namespace {

const xEntity::xRaw::eId& DummyRaw()
{
    static const xEntity::xRaw::eId raw("vhdummy");
    return raw;
}

xEntity::eEntity* SpawnBeside(xEntity::eEntity* owner, const xEntity::xRaw::eId& raw)
{
    return xEntity::eSpawn(raw)
        .Position(owner->Position())
        .Direction(owner->Orientation().AxisX())
        .Manager(xScene::eManagerType(owner->Manager()))
        .Scale(owner->Scale());
}

}  // namespace

xEntity::eEntity* SpawnGroundDummy(xEntity::eEntity* owner)
{
    xEntity::eEntity* dummy = SpawnBeside(owner, DummyRaw());
    if (!dummy)
        return nullptr;
    // Only an owner with a build area gives the dummy zones: they hold (and
    // store) the area.
    if (GetBuildAreaZone(owner)) {
        const auto* own = static_cast<const xEntity::eZones*>(owner->ExtenderFind(xEntity::eZones::FastId()));
        if (auto* zones = static_cast<xEntity::eZones*>(dummy->ExtenderCreate("zones"))) {
            zones->CopyAreas(own, true);
            zones->EnableObstacles(false);
        }
    }
    if (auto* ground = static_cast<BuildGround*>(dummy->ExtenderCreate("buildground")))
        ground->Apply();
    return dummy;
}

void Building::SetupStamp()
{
    xEntity::eEntity* owner = Owner();
    if (stampset || !owner)
        return;
    if (stamp.Valid())
        stampEntity = SpawnBeside(owner, stamp);
    SpawnGroundDummy(owner);
    stampset = true;
}

}  // namespace Game
