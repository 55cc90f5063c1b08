// The unit extender: its fast id and owner building.
#include "game/units/units_unit.h"

#include <ostream>

#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_log.h"
#include "scene/entity/entity_api.h"
#include "scene/scene/scene.h"

namespace Game {

int Unit::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

bool Unit::AssignOwnerBuilding(Unit* unit)
{
    if (!unit || !unit->Owner() || !xScene::eScene::the)
        return false;
    const int kingdom = EntityNationality::KingdomOf(unit->Owner());
    if (kingdom == EntityNationality::kNoKingdom)
        return false;
    for (xEntity::eEntity* entity : xScene::eScene::the->Entities())
        if (entity && !entity->Deleting() && Extender<Building>(entity) && EntityNationality::KingdomOf(entity) == kingdom) {
            unit->ownerBuilding_ = entity;
            return true;
        }
    return false;
}

void Unit::SetOwnerBuilding(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    Unit* extender = Extender<Unit>(unit);
    if (!extender) {
        StdLib::LogManager::StdLog() << "Owner building can not be set: entity " << xEntity::Name(unit)
                                     << " has no unit extender" << std::endl;
        return;
    }
    extender->ownerBuilding_ = building;
}

}  // namespace Game
