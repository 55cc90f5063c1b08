#pragma once
// Every listed unit of every kingdom: the kingdoms in their order, each
// kingdom's units as the units observer lists them.
//
//     Game::ForEachKingdomUnit([](xEntity::eEntity* unit) { Game::HealthLocker::Lock(unit); });
#include <functional>

#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// Calls visit for each unit; nothing without kingdoms or units observer.
GAME_API void ForEachKingdomUnit(const std::function<void(xEntity::eEntity*)>& visit);

}  // namespace Game
