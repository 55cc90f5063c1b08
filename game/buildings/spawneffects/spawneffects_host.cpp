// The spawn effects' host.
#include "game/buildings/spawneffects/spawneffects_host.h"

#include "game/buildings/buildings_build_ground.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/spawneffects/spawneffects_registry.h"

namespace Game {

namespace {
// Owns one instance of each spawn effect in the table and passes scene events and quants on to
// them. Init fills the list and then subscribes, Destroy frees the effects and unsubscribes, and
// in between each call goes to the effects in table order.
constexpr size_t kRoom = 16;
}  // namespace

BuildingSpawnEffects::BuildingSpawnEffects() = default;
BuildingSpawnEffects::~BuildingSpawnEffects() = default;

void BuildingSpawnEffects::Init()
{
    // Cleared first, so a second Init replaces the effects instead of doubling them.
    effects.clear();
    effects.reserve(kRoom);
    for (const SpawnEffectRow& row : SpawnEffectRows())
        effects.push_back(row.create());
    SetHandler(EVENT_BUILD_GROUND_DONE);
    SetHandler(EVENT_BUILDING_SPAWNED);
}

void BuildingSpawnEffects::Destroy()
{
    // The slots stay in the vector as nulls, which is why the loops in Quant and HandleEvent test
    // each pointer.
    for (std::unique_ptr<BuildingSpawnEffect>& effect : effects)
        effect.reset();
    SetHandler(EVENT_BUILD_GROUND_DONE, false);
    SetHandler(EVENT_BUILDING_SPAWNED, false);
}

void BuildingSpawnEffects::Quant()
{
    for (const std::unique_ptr<BuildingSpawnEffect>& effect : effects)
        if (effect)
            effect->Quant();
}

void BuildingSpawnEffects::HandleEvent(eEvent& event)
{
    if (event == EVENT_BUILDING_SPAWNED) {
        const auto* data = dynamic_cast<const BuildingEvent*>(event.Data());
        // An event without usable data still reaches the effects, with a null building, so each
        // override has to accept null.
        xEntity::eEntity* building = data && data->building ? data->building->Owner() : nullptr;
        for (const std::unique_ptr<BuildingSpawnEffect>& effect : effects)
            if (effect)
                effect->OnBuildingSpawned(building);
    } else if (event == EVENT_BUILD_GROUND_DONE) {
        const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
        xEntity::eEntity* dummy = data ? data->entity : nullptr;
        for (const std::unique_ptr<BuildingSpawnEffect>& effect : effects)
            if (effect)
                effect->OnBuildGroundReady(dummy);
    }
}

}  // namespace Game
