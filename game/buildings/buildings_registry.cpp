// The buildings' scene-extender kinds (their records here, in this order)
// and settings.
#include "game/buildings/buildings_registry.h"

#include "base/set.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_condition_stubs.h"
#include "game/buildings/buildings_observer.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "scene/entity/entity_extender_registry.h"

namespace Game {
const xScene::eExtender::eStaticInfo BuildingObserver::static_info(
    "building_observer", &MakeSceneExtender<BuildingObserver>, &xScene::eExtender::SE_Dummy, kAtStart);

void RegisterBuildings()
{
    // A building re-created on its entity (another look) is made by name.
    static const xEntity::eFactoryEntry building("building", [] () -> xEntity::eExtender* { return new Building; });
    RegisterBuildingConditions();
    static const xSet::eSet<float> settings[] = {
        {"vhRepair_DeltaMood", xSet::eOver(), Building::repairDeltaMood},
    };
}

}  // namespace Game
