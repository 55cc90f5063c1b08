// The fog visor's fast id.
#include "game/diplomacy/diplomacy_fog_visor.h"

#include "scene/entity/entity.h"

namespace Game {

int FogVisor::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

}  // namespace Game
