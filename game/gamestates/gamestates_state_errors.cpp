// The texts of the tree's exceptions.
#include "game/gamestates/gamestates_state_errors.h"

#include "game/gamestates/gamestates_state_container.h"
#include "game/gamestates/gamestates_state_helpers.h"

namespace GameStates {

// Composes the finished message texts that both exceptions hand to std::runtime_error, so what()
// stays readable after the event or transition itself is gone. A null source or destination is a
// regular value here, one of the container's own end points, and gets a bracketed name.
string DescribeTransition(const Transition& transition)
{
    const string from = transition.from ? GetStateClassName(*transition.from) : string("[ENTRY POINT]");
    const string to = transition.to ? GetStateClassName(*transition.to) : string("[EXIT POINT]");
    return "['" + from + "' --> '" + to + "' with '" + transition.eventName + "']";
}

EInvalidEvent::EInvalidEvent(const string& where, const string& what, const eEvent& event)
    : std::runtime_error(where + "; " + what + "; Event : " + event.Name())
{
}

EInvalidTransition::EInvalidTransition(const string& where, const string& what, const Transition& transition)
    : std::runtime_error(where + "; transition " + DescribeTransition(transition) + ": " + what)
{
}

}  // namespace GameStates
