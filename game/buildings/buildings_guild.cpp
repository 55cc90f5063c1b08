/*
 * Announces a guild's deleted unit members and its newly offered units under one event code, so
 * listeners must tell them apart by the data's type.
 */
#include "game/buildings/buildings_guild.h"

#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"

namespace Game {

Guild::~Guild() = default;

void Guild::UnitsList::OnEntityRemoved(xEntity::eEntity* entity)
{
    if (Unit* unit = Extender<Unit>(entity)) {
        const eUnitRemoved removed(unit, entity);
        eEvent(EVENT_JAILER_SECOND, &removed).Send();
    }
}

void Guild::OfferedUnits::Add(xEntity::eEntity* unit)
{
    // Appended before the event goes out, so listeners already find it in Units.
    units_.push_back(unit);
    const eUnitAdded added(building_, unit);
    eEvent(EVENT_JAILER_SECOND, &added).Send();
}

}  // namespace Game
