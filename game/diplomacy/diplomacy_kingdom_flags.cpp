// Where a kingdom may place its flags.
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/world/world_vh_fogmap.h"
#include "scene/scene/scene_fog.h"

namespace Game {

bool Kingdom::CanPlaceFlag(const Vec3& point, int32_t kind) const
{
    if (kind != 2 && kind != 3)
        return false;
    if (kind == 2 && descriptor_.IsHumanPlayer() && xScene::FogEnabled() && !fogmap_->IsExplored(point.x, point.y))
        return false;
    return flagPrices[size_t(kind)] <= Gold();
}

}  // namespace Game
