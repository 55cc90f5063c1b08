#pragma once
// A unit's actions by tag, at most 20. This first slice keeps the list and
// records the actions started.
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::UnitActions {

class GAME_API ActionManager {
public:
    static constexpr size_t kMaxActions = 20;

    // The action manager of the entity's unit extender, or null.
    static ActionManager* Of(const xEntity::eEntity* entity);

    // False when the unit has it already or has 20.
    bool AddAction(const eTag& action);
    // False when the unit does not have it.
    bool RemoveAction(const eTag& action);
    // False when the unit does not have it; otherwise it starts on the target.
    bool StartActionByTag(const eTag& action, xEntity::eEntity* target);

    const std::vector<eTag>& Actions() const { return actions_; }
    struct Started {
        eTag action;
        xEntity::eEntity* target;
    };
    const std::vector<Started>& StartedActions() const { return started_; }

private:
    std::vector<eTag> actions_;
    std::vector<Started> started_;
};

}  // namespace Game::UnitActions
