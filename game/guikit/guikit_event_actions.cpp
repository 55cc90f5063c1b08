// The actions bound to one event.
#include "game/guikit/guikit_event_actions.h"

#include "game/guikit/guikit_actions_manager.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace GUI {
namespace {

constexpr xDebug::eWhere kTooManyActions{"GUI/EventActions", 0};

// The entry's action, resolving a name registered since it was bound.
Action* Resolve(EventActionEntry& entry)
{
    if (!entry.action)
        entry.action = ActionsManager::Instance().FindAction(entry.name);
    return entry.action;
}

}  // namespace

bool EventActions::AddAction(const string& name, bool replace)
{
    for (int32_t i = 0; i < count; ++i)
        if (entries[i].name == name)
            return true;
    Action* action = ActionsManager::Instance().GetAction(name);
    if (replace) {
        if (action->IsOneShot())
            RemoveOneShotEntries();
        else
            while (count > 0)
                RemoveAction(entries[count - 1].name);
    }
    if (count >= kCapacity) {
        // A layout can bind a fourth: refused, where it used to end the program.
        Game::ReportError(kTooManyActions, StrUtils::Format("Cannot add action '%s'. Too much actions in event '%d'",
                                                            name.c_str(), type));
        return false;
    }
    // The default action stands for a name not registered yet: keep only the
    // name, so that the real action is found once it is registered.
    entries.push_back(EventActionEntry{name, action->GetName() == "DefaultAction" ? nullptr : action});
    ++count;
    return true;
}

void EventActions::RemoveAction(const string& name)
{
    for (int32_t i = 0; i < count; ++i)
        if (entries[static_cast<size_t>(i)].name == name) {
            entries.erase(entries.begin() + i);
            --count;
            return;
        }
}

int32_t EventActions::CollectActions(Action* (&out)[kCapacity])
{
    int32_t collected = 0;
    for (int32_t i = 0; i < count; ++i)
        if (Action* action = Resolve(entries[i]))
            out[collected++] = action;
    return collected;
}

void EventActions::CollectNames(std::vector<string>& out) const
{
    out.reserve(out.size() + static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        out.push_back(entries[i].name);
}

void EventActions::RemoveOneShotEntries()
{
    for (int32_t i = count - 1; i >= 0; --i) {
        Action* action = Resolve(entries[i]);
        if (action && action->IsOneShot())
            RemoveAction(entries[i].name);
    }
}

}  // namespace GUI
