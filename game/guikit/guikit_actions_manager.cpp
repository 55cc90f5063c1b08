// The GUI's actions by name.
#include "game/guikit/guikit_actions_manager.h"

namespace GUI {

Action::~Action() = default;

ActionsManager& ActionsManager::Instance()
{
    static ActionsManager manager;
    return manager;
}

void ActionsManager::RegisterAction(std::unique_ptr<Action> action)
{
    if (action) {
        const string name = action->GetName();
        actions_[name] = std::move(action);
    }
}

Action* ActionsManager::GetAction(const string& name) const
{
    auto found = actions_.find(name);
    if (found == actions_.end())
        found = actions_.find("DefaultAction");
    return found == actions_.end() ? nullptr : found->second.get();
}

void ActionsManager::UnregisterAction(const string& name) { actions_.erase(name); }

}  // namespace GUI
