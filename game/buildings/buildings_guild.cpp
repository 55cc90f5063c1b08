#include "game/buildings/buildings_guild.h"

#include "game/extenders/extenders_codes.h"

namespace Game {

Guild::~Guild() = default;

void Guild::OfferedUnits::Add(xEntity::eEntity* unit)
{
    units_.push_back(unit);
    const eUnitAdded added(building_, unit);
    eEvent(EVENT_JAILER_SECOND, &added).Send();
}

}  // namespace Game
