// The nationality extender's fast id.
#include "game/diplomacy/diplomacy_entity_nationality.h"

namespace Game {

int EntityNationality::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

}  // namespace Game
