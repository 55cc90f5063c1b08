// Delivery and transitions of a composite state.
#include "game/gamestates/gamestates_state_container.h"

#include <algorithm>

#include "base/console.h"
#include "game/gamestates/gamestates_state_errors.h"
#include "game/gamestates/gamestates_state_helpers.h"
#include "game/gamestates/internal/gamestates_where.h"

namespace GameStates {
namespace {

// Delivers events down a tree of states and switches the active child by looking up a transition
// table. An event sinks to the deepest active state first and climbs back one container at a time
// until a child handles it or a transition enters a new state. The active child pointer drives
// both delivery and lookup, and null stands for the entry point. Children must be added before
// transitions name them, and no transition may be taken while another switch is running.
constexpr xConsole::eMode kContainerLines = 0;

// Holds the container's busy flag for one switch of children, and clears
// it however the switch ends: a child that throws while it is left or
// entered must not leave the container refusing every later transition.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    // Clears the flag outright instead of restoring an earlier value, so two scopes on one flag
    // must not be nested.
    ~BusyScope() { busy_ = false; }
    // A copy's destructor would clear the flag while the switch is still running.
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
};

}  // namespace

StateContainer::StateContainer(const string& name) : IStateTreeItem(name)
{
    children.reserve(32);
    transitions.reserve(64);
}

StateContainer::~StateContainer()
{
    // Reset one by one because std::vector does not promise the order in which it destroys its
    // elements.
    for (std::unique_ptr<IStateTreeItem>& child : children)
        child.reset();
}

void StateContainer::Activate(eEvent& event)
{
    // Entry transitions match only while activeChild is null. A transition leading straight to the
    // exit point also answers false and so throws.
    if (!ExecuteTransition(event))
        throw EInvalidEvent(GetStateClassName(*this) + "::Activate",
                            "any transition <[ENTRY POINT] -> ?} doesnt exists in this GameState Container!", event);
    xConsole::eWriter(kContainerLines) << "Game state container " << GetStateFullName(*this) << " activated on "
                                       << event.Name() << xConsole::endl;
}

void StateContainer::Deactivate()
{
    xConsole::eWriter(kContainerLines) << "Game state container " << GetStateFullName(*this) << " deactivated"
                                       << xConsole::endl;
}

bool StateContainer::ReceiveEvent(eEvent& event)
{
    if (activeChild && activeChild->ReceiveEvent(event))
        return true;
    return ExecuteTransition(event);
}


void StateContainer::SubscribeEvents(EventSubscription& subscription)
{
    for (const std::unique_ptr<IStateTreeItem>& child : children)
        child->SubscribeEvents(subscription);
    for (const Transition& transition : transitions)
        subscription.Subscribe(transition.eventId);
}

void StateContainer::Init()
{
    for (const std::unique_ptr<IStateTreeItem>& child : children)
        child->Init();
}

string& StateContainer::GetActiveStateName(string& out)
{
    // Recurses through nested containers, so the name comes from the innermost active state.
    if (activeChild)
        return activeChild->GetActiveStateName(out);
    out = GetStateFullName(*this);
    return out;
}

void StateContainer::AddState(IStateTreeItem* child)
{
    // The duplicate check also protects ownership: two unique_ptrs to one child would delete it
    // twice.
    if (child && !IsChild(child))
        children.emplace_back(child);
}

void StateContainer::RegisterTransition(IStateTreeItem* from, const uint32_t& eventId, const string& eventName,
                                        IStateTreeItem* to)
{
    const Transition candidate{eventId, eventName, from, to};
    const string where = GetStateClassName(*this) + "::RegisterTransition";
    if (from && from == to)
        throw EInvalidTransition(where, "state cannot transite to himself!", candidate);
    if (from && !IsChild(from))
        throw EInvalidTransition(where, "source state is not registered!", candidate);
    if (to && !IsChild(to))
        throw EInvalidTransition(where, "destination state is not registered!", candidate);
    // The name is not compared. The same source and id with another destination is accepted, but
    // ExecuteTransition takes the one registered first.
    const bool known = std::any_of(transitions.begin(), transitions.end(), [&](const Transition& t) {
        return t.from == from && t.to == to && t.eventId == eventId;
    });
    if (known)
        throw EInvalidTransition(where, "transtion already registered!", candidate);
    transitions.push_back(candidate);
}

bool StateContainer::ExecuteTransition(eEvent& event)
{
    const uint32_t id = event;
    const auto taken = std::find_if(transitions.begin(), transitions.end(),
                                    [&](const Transition& t) { return t.from == activeChild && t.eventId == id; });
    if (taken == transitions.end())
        return false;
    IStateTreeItem* const to = taken->to;
    // Checked after the lookup, so during a switch an event without a matching transition just
    // answers false, while a matching one is fatal.
    if (busy)
        xDebug::Error(kGameStateWhere, "Cannot activate game state from OnActivate: activeState=" +
                                           (activeChild ? GetStateFullName(*activeChild) : string("<enter point>")) +
                                           ", event=" + event.Name() +
                                           ", t.to=" + (to ? GetStateFullName(*to) : string("<exit point>")));
    if (activeChild) {
        const BusyScope switching(busy);
        // activeChild still names the old child while it is being left.
        activeChild->Deactivate();
    }
    // Set before entering, so if Activate throws, the new child is already the current one.
    activeChild = to;
    // The exit point reports the event as unhandled, so a parent container can use the same event
    // for its own transition. For example, an inner child leaving on 7000068 to null lets the
    // parent then look for 7000068 from this container.
    if (!to)
        return false;
    const BusyScope switching(busy);
    to->Activate(event);
    return true;
}

bool StateContainer::IsChild(const IStateTreeItem* item) const
{
    return std::any_of(children.begin(), children.end(),
                       [&](const std::unique_ptr<IStateTreeItem>& child) { return child.get() == item; });
}

}  // namespace GameStates
