// The behaviour's questions to the unit's motivation.
#include "game/ai/ai_motivation_modifier_extender.h"
#include "game/ai/ai_motivator.h"
#include "game/ai/internal/ai_behaviour_motives.h"
#include "game/extenders/extenders_extender.h"

namespace Game::AI::BehaviourMotives {

// Looks up the unit's motivation extenders on each call and keeps no state of its own. Without the
// extender, Refresh and Follow do nothing and AllSatisfied answers true.
int32_t Current(const xEntity::eEntity* unit) { return Motivator::GetCurrentMotive(unit); }

void TaskDone(xEntity::eEntity* unit) { Motivator::NotifyTaskDone(unit); }

void Refresh(xEntity::eEntity* unit, bool on)
{
    if (Motivator* motivator = Extender<Motivator>(unit))
        motivator->SetRefreshFlags(on);
}

bool AllSatisfied(const xEntity::eEntity* unit)
{
    const MotivationModifierExtender* modifiers = Extender<MotivationModifierExtender>(unit);
    return !modifiers || modifiers->AllSatisfied();
}

void Follow(xEntity::eEntity* unit, int32_t motive)
{
    Motivator* motivator = Extender<Motivator>(unit);
    // Other motives are passed over without a word, so ClearFear can hand in its stored motive
    // unchecked.
    if (motivator && (motive == kWork || motive == kRelaxation))
        motivator->CurrentMotive(MotiveType(motive));
}

}  // namespace Game::AI::BehaviourMotives
