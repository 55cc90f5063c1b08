// The registry of actions by name.
#include "game/guikit/guikit_actions_manager.h"

#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_system_actions.h"
#include "game/stdlib/stdlib_debug.h"

namespace GUI {

// Splits the work between two containers: actions_ answers look-ups with plain pointers, while
// owned_ holds the objects and frees them. RegisterAction feeds both. GetAction looks up through
// FindAction and, on a miss, leaves the name in missing_ for DumpLog to print and answers with the
// shared fallback.
ActionsManager& ActionsManager::Instance()
{
    static ActionsManager manager;
    return manager;
}

ActionsManager::ActionsManager()
{
    GUI_LOG_AS(StdLib::LogManager::StdLog(), "ActionsManager", "Creating manager...");
    RegisterSystemActions(*this);
}

ActionsManager::~ActionsManager()
{
    GUI_LOG_AS(StdLib::LogManager::StdLog(), "~ActionsManager", "Destroying manager...");
    // The objects are freed here; actions_ holds plain pointers, so clearing it deletes nothing.
    owned_.clear();
    missing_.clear();
    actions_.clear();
}

bool ActionsManager::RegisterAction(Action* action)
{
    if (action == nullptr)
        return false;
    const string& name = action->GetName();
    const auto taken = actions_.find(name);
    if (taken != actions_.end() && taken->second == action)
        return true;  // the same object again: owned once
    owned_.emplace_back(action);
    if (taken != actions_.end()) {
        const string text = "Action " + name + " already registered!";
        AssertEx(false, text.c_str());
    }
    // Two different actions named "Quit" leave two objects in owned_ but one entry here, pointing
    // at the second.
    actions_[name] = action;
    return true;
}

Action* ActionsManager::GetAction(const string& name)
{
    if (Action* found = FindAction(name))
        return found;
    // A set keeps one copy, so a name asked for on every frame is still listed once.
    missing_.insert(name);
    if (Action* fallback = FindAction("DefaultAction"))
        return fallback;
    Action* made = new DefaultAction;
    RegisterAction(made);
    return made;
}

Action* ActionsManager::FindAction(const string& name) const
{
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

// Walks the look-up entries, not owned_, so an action that was replaced or unregistered keeps the
// flag it had.
void ActionsManager::SetAllEnabled(bool enabled)
{
    for (auto& [name, action] : actions_)
        if (action->CanChangeEnabled(enabled))
            action->SetEnabled(enabled);
}

// The names are not cleared by the dump, so a later call lists them again.
void ActionsManager::DumpLog() const
{
    if (missing_.empty())
        return;
    const string title = "ActionsManager: Warning! Call unregistered action:";
    const string rule(title.size(), '#');
    std::ostream& log = StdLib::LogManager::StdLog();
    GUI_LOG_AS(log, "DumpLog", title);
    GUI_LOG_AS(log, "DumpLog", rule);
    for (const string& name : missing_)
        GUI_LOG_AS(log, "DumpLog", name);
    GUI_LOG_AS(log, "DumpLog", rule);
}

void ActionsManager::UnregisterAction(const string& name) { actions_.erase(name); }

}  // namespace GUI
