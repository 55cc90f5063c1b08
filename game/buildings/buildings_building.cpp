// The building extender's fast id and announcement.
#include "game/buildings/buildings_building.h"

#include "game/extenders/extenders_codes.h"
#include "scene/entity/entity.h"

namespace Game {

int Building::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void Building::Announce(xEntity::eEntity* building)
{
    const xEntity::eEntityEventData data(building);
    eEvent(EVENT_JAILER_FIRST, &data).Send();
}

}  // namespace Game
