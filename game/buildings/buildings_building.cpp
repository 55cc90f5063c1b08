// The building extender's fast id.
#include "game/buildings/buildings_building.h"

namespace Game {

int Building::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

}  // namespace Game
