// The component's events: the actions bound to each message type, and their
// firing.
#include <algorithm>

#include "game/guikit/guikit_action.h"
#include "game/guikit/guikit_actions_manager.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_interface_message.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/stdlib/stdlib_debug.h"

namespace GUI {
namespace {

// Binds actions to message types and runs them when an event fires. The bindings sit in a table
// indexed by message type, which stays empty until the first binding and then has MT_COUNT
// entries, so each access checks both the range and the emptiness. Firing does nothing in design
// mode; otherwise the spies are told first, then the bound actions run with the root, the parent
// and the component itself. A single action fired by type takes a short path, and the other cases
// go through RunActions.
bool IsMessageType(int32_t type) { return type >= 0 && type < MT_COUNT; }

}  // namespace

// The topmost ancestor, in line for the firing paths.
inline BaseComponent* BaseComponent::RootOf(BaseComponent* component)
{
    // A component without a parent is its own root.
    while (component->parent_)
        component = component->parent_;
    return component;
}

bool IsInputEventType(int32_t type)
{
    switch (type) {
    case MT_MOUSERDOWN: case MT_MOUSELDOWN: case MT_MOUSEMDOWN:
    case MT_MOUSERCLICK: case MT_MOUSELCLICK: case MT_MOUSEMCLICK:
    case MT_MOUSERDBLCLICK: case MT_MOUSELDBLCLICK: case MT_MOUSEMDBLCLICK:
    case MT_MOUSEMOVE: case MT_MOUSEWHEEL: case MT_BEGINDRAG: case MT_ENDDRAG:
    case MT_KEYDOWN: case MT_KEYUP: case MT_SET_FOCUS: case MT_LOST_FOCUS:
        return true;
    default:
        return false;
    }
}

// Input events without the two continuous mouse ones: MT_KEYDOWN and MT_BEGINDRAG give true,
// MT_MOUSEWHEEL gives false.
bool IsButtonEventType(int32_t type) { return type != MT_MOUSEMOVE && type != MT_MOUSEWHEEL && IsInputEventType(type); }

// Resets the entry of the type, dropping the actions bound to it. It does not create the table:
// before the first binding it returns false.
bool BaseComponent::AddEvent(int32_t type)
{
    if (!IsMessageType(type) || events_.empty())
        return false;
    events_[static_cast<size_t>(type)] = EventActions();
    events_[static_cast<size_t>(type)].type = type;
    return true;
}

// Null for a type out of range and for a component that has no table yet.
EventActions* BaseComponent::GetEventActions(int32_t type)
{
    return IsMessageType(type) && !events_.empty() ? &events_[static_cast<size_t>(type)] : nullptr;
}

const EventActions* BaseComponent::GetEventActions(int32_t type) const
{
    // The cast is sound because the other overload looks up the entry without changing anything.
    return const_cast<BaseComponent*>(this)->GetEventActions(type);
}

// A component with no bindings still yields a full table of blank entries, so the caller can index
// it by type.
EventTable BaseComponent::CopyEventTable() const { return events_.empty() ? EventTable(MT_COUNT) : events_; }

void BaseComponent::FillEventActions(int32_t type, std::vector<Action*>& out)
{
    EventActions* event = GetEventActions(type);
    if (!event) {
        Debug::AssertFailed("event", __FILE__, "GUI::BaseComponent::FillEventActions", __LINE__);
        return;
    }
    Action* actions[EventActions::kCapacity];
    const int32_t count = event->CollectActions(actions);
    out.insert(out.end(), actions, actions + count);
}

void BaseComponent::AddEventAction(int32_t type, const string& actionName, bool replace)
{
    // The table is made whole on the first binding, since the entries are found by index.
    if (events_.empty())
        events_.resize(MT_COUNT);
    if (IsMessageType(type))
        events_[static_cast<size_t>(type)].AddAction(actionName, replace);
}

void BaseComponent::RemoveOneShotActions(int32_t type)
{
    if (EventActions* event = GetEventActions(type))
        event->RemoveOneShotEntries();
}

// The spies hear of the type before the bindings are checked, so they also see events that nothing
// is bound to. With one action bound the result is true even if that action is disabled or its
// name is not registered.
bool BaseComponent::FireEvent(int32_t type, int argument)
{
    Application& application = Application::Instance();
    if (application.IsDesignMode())
        return false;
    if (application.HasInputMessagesSpies())
        application.NotifyInputMessagesSpies(this, type);
    if (!IsMessageType(type) || events_.empty())
        return false;
    EventActions& event = events_[static_cast<size_t>(type)];
    // A count of zero goes this way too, and RunActions answers it with false.
    if (event.count != 1)
        return RunActions(event, argument, nullptr);
    // One action, the usual binding: run without collecting.
    EventActionEntry& entry = event.entries.front();
    if (!entry.action)  // a name registered since it was bound
        entry.action = ActionsManager::Instance().FindAction(entry.name);
    if (Action* action = entry.action) {
        if (action->IsEnabled())
            action->ActionExecute(RootOf(this), parent_, this, argument);
        // A one-shot action is unbound after its turn even when it was disabled and did not run.
        if (action->IsOneShot())
            event.RemoveAction(action->GetName());
    }
    return true;
}

// Carries the message's parameters to each action; the plain argument is 0 on this path.
bool BaseComponent::FireEvent(const InterfaceMessage& message)
{
    Application& application = GetApplication();
    if (application.IsDesignMode())
        return false;
    application.NotifyInputMessagesSpies(this, message.type);
    EventActions* event = GetEventActions(message.type);
    return event && RunActions(*event, 0, &message);
}

// True means that something was bound, not that an action ran. The entries whose names are still
// unknown are left out of the collected list but stay bound.
bool BaseComponent::RunActions(EventActions& event, int argument, const InterfaceMessage* message)
{
    if (event.count == 0)
        return false;
    // Collected first: an action may change the bindings while it runs.
    Action* actions[EventActions::kCapacity];
    int32_t count = 0;
    for (int32_t i = 0; i < event.count; ++i) {
        EventActionEntry& entry = event.entries[static_cast<size_t>(i)];
        if (!entry.action)  // a name registered since it was bound
            entry.action = ActionsManager::Instance().FindAction(entry.name);
        if (entry.action)
            actions[count++] = entry.action;
    }
    // Found once before the first action runs, so all of them receive the same root.
    BaseComponent* root = RootOf(this);
    for (int32_t i = 0; i < count; ++i) {
        Action* action = actions[i];
        if (message) {
            ActionParameters& parameters = action->GetParameters();
            // The parameters belong to the action and outlive the call, so values from an earlier
            // message are cleared before these are written.
            parameters.Clear();
            for (int32_t p = 0; p < message->parameterCount; ++p)
                parameters.SetValue(message->parameters[static_cast<size_t>(p)].name,
                                    message->parameters[static_cast<size_t>(p)].value);
        }
        if (action->IsEnabled())
            action->ActionExecute(root, parent_, this, argument);
        if (action->IsOneShot())
            event.RemoveAction(action->GetName());
    }
    return true;
}

}  // namespace GUI
