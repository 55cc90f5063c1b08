// The building's mark on the ground: its stamp and the dummy that carries
// its build ground.
#include "game/buildings/buildings_build_ground.h"
#include "game/buildings/buildings_building.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_zones.h"

namespace Game {

namespace {

const xEntity::xRaw::eId& DummyRaw()
{
    static const xEntity::xRaw::eId raw("vhdummy");
    return raw;
}

}  // namespace

void Building::SetupStamp()
{
    xEntity::eEntity* owner = Owner();
    if (stampset || !owner)
        return;
    const auto at = [&](const xEntity::xRaw::eId& raw) -> xEntity::eEntity* {
        return xEntity::eSpawn(raw)
            .Position(owner->Position())
            .Direction(owner->Orientation().AxisX())
            .Manager(xScene::eManagerType(owner->Manager()))
            .Scale(owner->Scale());
    };
    if (stamp.Valid())
        stampEntity = at(stamp);
    if (xEntity::eEntity* dummy = at(DummyRaw())) {
        const auto* own = static_cast<const xEntity::eZones*>(owner->ExtenderFind(xEntity::eZones::FastId()));
        // Made when the dummy has none: its zones hold and store the area.
        auto* zones = static_cast<xEntity::eZones*>(dummy->ExtenderCreate("zones"));
        if (zones && own)
            zones->CopyAreas(own, true);
        if (zones)
            zones->EnableObstacles(false);
        if (auto* ground = static_cast<BuildGround*>(dummy->ExtenderCreate("buildground")))
            ground->Apply();
    }
    stampset = true;
}

}  // namespace Game
