// The member's behaviour, reported when the definition gave it none.
#include "game/ai/parts/internal/parts_member_behaviour.h"

#include "game/ai/ai_behaviour.h"
#include "game/extenders/extenders_extender.h"

namespace Game::AI::Parts {
namespace {

constexpr const char* kNoBehaviour = "Cannot find 'Behaviour' extender. Check '.def' file for errors";
constexpr xDebug::eWhere kNoBehaviourWhere{"Game/AI/Behaviour/Behaviour", 0};

}  // namespace

Behaviour* MemberBehaviour(const xEntity::eEntity* member)
{
    Behaviour* behaviour = Extender<Behaviour>(member);
    if (!behaviour)
        ReportMissingExtender(kNoBehaviourWhere, member, kNoBehaviour);
    return behaviour;
}

}  // namespace Game::AI::Parts
