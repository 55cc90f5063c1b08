// The trading-post observer: a site where a trading post was deleted.
#include "game/sceneextenders/sceneextenders_tradeposts_observer.h"

#include "game/sceneextenders/internal/sceneextenders_building_site.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_settings.h"
#include "scene/entity/entity.h"

namespace Game {

// Answers the deletion of a trading post by spawning a building site from the entity being
// deleted. The constructor registers for the event and the destructor takes the registration back.
// Unlike TemplesObserver, HandleEvent asks neither for game mode nor for a zone.
TradepostsObserver::TradepostsObserver() { SetHandler(xEntity::EVENT_DELETING, true); }

TradepostsObserver::~TradepostsObserver() { SetHandler(xEntity::EVENT_DELETING, false); }

void TradepostsObserver::HandleEvent(eEvent& event)
{
    if (uint32_t(event) != xEntity::EVENT_DELETING)
        return;
    const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    // Data of another type casts to null and has to be caught before its entity is read.
    if (!data || !EntityClasses::IsTradepost(data->entity))
        return;
    static const Internal::BuildingSite site{xEntity::xRaw::eId("place_tradepost"),
                                             {"SceneExtenders/TradepostsObserver", 74}};
    Internal::SpawnBuildingSite(site, data->entity, UnitSettings::tradepostsSpawnTime,
                                UnitSettings::tradepostsSpawnDelay);
}

}  // namespace Game
