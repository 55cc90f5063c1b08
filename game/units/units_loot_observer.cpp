// The list of the loot lying in the world.
#include "game/units/units_loot_observer.h"

#include "game/extenders/extenders_codes.h"
#include "scene/entity/entity.h"

namespace Game {

LootObserver::LootObserver() = default;
LootObserver::~LootObserver() = default;

void LootObserver::Init()
{
    loot_.entities.clear();
    SetHandler(EVENT_LOOT_DROPPED, true);
}

void LootObserver::Destroy() { SetHandler(EVENT_LOOT_DROPPED, false); }

void LootObserver::HandleEvent(eEvent& event)
{
    const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    if (event == EVENT_LOOT_DROPPED && data)
        Add(data->entity);
}

void LootObserver::Add(xEntity::eEntity* loot)
{
    if (loot)
        Utility::AddUnique(loot_.entities, loot);
}

const std::vector<xEntity::eEntity*>& LootObserver::Loot()
{
    loot_.RemoveNulls();
    return loot_.entities;
}

}  // namespace Game
