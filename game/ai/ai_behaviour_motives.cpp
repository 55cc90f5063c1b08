// The behaviour's questions to the unit's motivation.
#include "game/ai/ai_motivator.h"
#include "game/ai/internal/ai_behaviour_motives.h"
#include "game/extenders/extenders_extender.h"

namespace Game::AI::BehaviourMotives {

int32_t Current(const xEntity::eEntity* unit)
{
    const Motivator* motivator = Extender<Motivator>(unit);
    return motivator ? motivator->CurrentMotive() : kWork;
}

void TaskDone(xEntity::eEntity*) {}

void Refresh(xEntity::eEntity*, bool) {}

bool AllSatisfied(const xEntity::eEntity*) { return true; }

}  // namespace Game::AI::BehaviourMotives
