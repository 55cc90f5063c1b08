// The fog of war of a kingdom.
#include "game/diplomacy/diplomacy_fog_of_war.h"

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/world/world_vh_fogmap.h"
#include "scene/scene/scene_fog.h"

namespace Game::FogOfWar {

bool IsFogged(const Kingdom* kingdom, const Vec3& point)
{
    // What the explored map restricts: a human's, with the scene's fog on.
    return kingdom && kingdom->Descriptor().IsHumanPlayer() && xScene::FogEnabled() &&
           !kingdom->Fogmap().IsExplored(point.x, point.y);
}

}  // namespace Game::FogOfWar
