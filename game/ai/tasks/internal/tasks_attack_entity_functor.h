#pragma once
// The attack's candidate test: alive, able to interact, a building that
// may be attacked, not fogged for the unit's kingdom and, for a crazy
// unit, open to one of its harmful actions.
#include "game/ai/ai_task.h"

namespace Game {
class Kingdom;
namespace UnitActions {
class ActionManager;
}
}  // namespace Game

namespace Game::AI {

class AttackEntityTestFunctor : public TestFunctor {
public:
    AttackEntityTestFunctor(CandidateList& candidates, Task& task, bool isCrazy, const Kingdom* kingdom,
                            UnitActions::ActionManager* actionManager)
        : TestFunctor(candidates, task), isCrazy(isCrazy), kingdom(kingdom), actionManager(actionManager)
    {
    }
    // Appends the entity when it passes.
    void operator()(xEntity::eEntity* entity) const;

    bool isCrazy;
    const Kingdom* kingdom;
    UnitActions::ActionManager* actionManager;
};

}  // namespace Game::AI
