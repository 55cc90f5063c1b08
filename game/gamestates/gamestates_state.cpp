// Entering and leaving a leaf state.
#include "game/gamestates/gamestates_state.h"

#include "game/gamestates/gamestates_state_errors.h"
#include "game/gamestates/gamestates_state_helpers.h"
#include "game/gamestates/internal/gamestates_where.h"

namespace GameStates {

void State::Activate(eEvent& event)
{
    if (active)
        xDebug::Error(kGameStateWhere, GetStateClassName(*this) + "::OnActivate() was called on active state.");
    active = true;
    // A refused event leaves the flag set: the container already holds the
    // state as its active child, and leaving it clears the flag.
    if (!OnActivate(event)) {
        const string className = GetStateClassName(*this);
        throw EInvalidEvent(className + "::Activate", "event is NOT PROCESSED in " + className + "::OnActivate!",
                            event);
    }
}

void State::Deactivate()
{
    if (!active)
        xDebug::Error(kGameStateWhere, GetStateClassName(*this) + "::OnDeactivate() was called on inactive state.");
    active = false;
    OnDeactivate();
}

// A leaf has no table of its own.
void State::DumpInfo(std::ostream&, bool) {}

string& State::GetActiveStateName(string& out)
{
    out = GetStateFullName(*this);
    return out;
}

bool State::OnActivate(eEvent& event)
{
    WriteActivationLine(*this, event);
    return true;
}

void State::OnDeactivate()
{
    WriteDeactivationLine(*this);
}

}  // namespace GameStates
