// The build-area storage.
#include "game/buildings/buildings_build_area_storage.h"

namespace Game {

int BuildAreaStorage::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

}  // namespace Game
