#pragma once
// Whether an entity reaches into a mission zone: the ground rectangle of its
// placed boundary (its position alone without one) meets the zone's area.
// Unlike eZone::Inside, a building standing mostly outside still reaches in
// with one corner.
//
//     if (Game::TriggerSystem::ReachesInto(*zone, *building)) ...
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}
namespace xHelper {
class eZone;
}

namespace Game::TriggerSystem {

// False for a zone without an area, and for an area of a kind that no
// intersection with a rectangle is known for.
GAME_API bool ReachesInto(const xHelper::eZone& zone, const xEntity::eEntity& entity);

}  // namespace Game::TriggerSystem
