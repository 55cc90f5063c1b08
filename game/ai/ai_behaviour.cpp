// The behaviour's fast id.
#include "game/ai/ai_behaviour.h"

namespace Game::AI {

int Behaviour::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

}  // namespace Game::AI
