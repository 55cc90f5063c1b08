// The member's behaviour, reported when the definition gave it none.
#include "game/ai/parts/internal/parts_member_behaviour.h"

#include "game/ai/ai_behaviour.h"
#include "game/extenders/extenders_extender.h"

namespace Game::AI::Parts {

Behaviour* MemberBehaviour(const xEntity::eEntity* member)
{
    return CheckedExtender<Behaviour>(member);
}

}  // namespace Game::AI::Parts
