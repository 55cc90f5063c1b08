#pragma once
// The visor factory: makes visors by class name ("AllyVisor", "EnemyVisor",
// "NeutralVisor", "FellowVisor", registered in that order). The
// application holds the one in use.
//
//     Game::VisorFactory factory;
//     std::unique_ptr<Game::AI::Vision::Visor> visor(factory.Create("AllyVisor"));
//     factory.Create("Nope");   // throws EClassNotFound "Class Nope not found"
#include "base/string.h"
#include "game/ai/ai_visor.h"
#include "game/game_api.h"
#include "game/utility/utility_object_factory.h"

namespace Game {

class GAME_API VisorFactory : public Utility::ObjectFactory<AI::Vision::Visor, string> {
public:
    VisorFactory();
};

}  // namespace Game
