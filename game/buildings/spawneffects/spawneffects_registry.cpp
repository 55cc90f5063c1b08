// The spawn effects' table.
#include "game/buildings/spawneffects/spawneffects_registry.h"

#include "game/buildings/spawneffects/spawneffects_entity_preparer.h"
#include "game/buildings/spawneffects/spawneffects_wood_cutter.h"

namespace Game {

namespace {

// Pairs each effect name with a function that creates its class, so the host can build the effects
// without knowing their types.
template <class T>
std::unique_ptr<BuildingSpawnEffect> Make()
{
    return std::make_unique<T>();
}

}  // namespace

const std::vector<SpawnEffectRow>& SpawnEffectRows()
{
    // Built on the first call and then shared; row order is the order of creation and of calls.
    static const std::vector<SpawnEffectRow> rows = {
        {"WoodCutter", &Make<BuildingSpawnEffect_WoodCutter>},
        {"EntityPreparer", &Make<BuildingSpawnEffect_EntityPreparer>},
    };
    return rows;
}

}  // namespace Game
