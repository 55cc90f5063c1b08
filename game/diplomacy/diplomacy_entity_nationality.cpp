// The nationality extender's fast id and kingdom.
#include "game/diplomacy/diplomacy_entity_nationality.h"

#include "game/extenders/extenders_extender.h"

namespace Game {

int EntityNationality::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

int EntityNationality::KingdomOf(const xEntity::eEntity* entity)
{
    const EntityNationality* nationality = Extender<EntityNationality>(entity);
    return nationality ? nationality->kingdom : kNoKingdom;
}

}  // namespace Game
