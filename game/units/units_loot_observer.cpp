// The list of the loot lying in the world.
#include "game/units/units_loot_observer.h"

#include <algorithm>

#include "game/extenders/extenders_codes.h"
#include "game/units/units_entity_classes.h"
#include "scene/entity/entity.h"

namespace Game {

// Keeps a list of loot in step with the world by listening to events. Init empties the list before
// it subscribes, HandleEvent adds or erases one entity per event, and Destroy unsubscribes through
// the same table of ids, so the two cannot drift apart. Readers go through Loot, which tidies the
// list first.
LootObserver::LootObserver() = default;
LootObserver::~LootObserver() = default;

namespace {

constexpr uint32_t kLootEvents[] = {xEntity::EVENT_SPAWNED, xEntity::EVENT_DELETING, EVENT_LOOT_DROPPED,
                                    EVENT_LOOT_OPENED};

}  // namespace

void LootObserver::Init()
{
    loot_.entities.clear();
    for (uint32_t id : kLootEvents)
        SetHandler(id, true);
}

void LootObserver::Destroy()
{
    for (uint32_t id : kLootEvents)
        SetHandler(id, false);
}

void LootObserver::HandleEvent(eEvent& event)
{
    const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    if (!data || !data->entity)
        return;
    const uint32_t id = event;
    // Spawns and deletions count for the entities of the class "loot" only.
    if ((id == xEntity::EVENT_SPAWNED || id == xEntity::EVENT_DELETING) && !EntityClasses::IsLoot(data->entity))
        return;
    if (id == xEntity::EVENT_SPAWNED || id == EVENT_LOOT_DROPPED) {
        Add(data->entity);
    } else if (id == xEntity::EVENT_DELETING || id == EVENT_LOOT_OPENED) {
        // An entity that is not listed is ignored. Erasing one match is enough, since Add never
        // lists an entity twice.
        std::vector<xEntity::eEntity*>& list = loot_.entities;
        if (const auto found = std::find(list.begin(), list.end(), data->entity); found != list.end())
            list.erase(found);
    }
}

void LootObserver::Add(xEntity::eEntity* loot)
{
    if (loot)
        Utility::AddUnique(loot_.entities, loot);
}

const std::vector<xEntity::eEntity*>& LootObserver::Loot()
{
    // Null entries are dropped here, on reading, so callers can use each pointer without a check.
    loot_.RemoveNulls();
    return loot_.entities;
}

}  // namespace Game
