// A unit's list of actions.
#include "game/units/units_action_manager.h"

#include <algorithm>

#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"

namespace Game::UnitActions {

ActionManager* ActionManager::Of(const xEntity::eEntity* entity)
{
    Unit* unit = Extender<Unit>(entity);
    return unit ? &unit->actions : nullptr;
}

bool ActionManager::AddAction(const eTag& action)
{
    if (actions_.size() >= kMaxActions || std::find(actions_.begin(), actions_.end(), action) != actions_.end())
        return false;
    actions_.push_back(action);
    return true;
}

bool ActionManager::RemoveAction(const eTag& action)
{
    const auto found = std::find(actions_.begin(), actions_.end(), action);
    if (found == actions_.end())
        return false;
    actions_.erase(found);
    return true;
}

bool ActionManager::StartActionByTag(const eTag& action, xEntity::eEntity* target)
{
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end())
        return false;
    started_.push_back({action, target});
    return true;
}

}  // namespace Game::UnitActions
