#pragma once
// What the game-state tree throws: a state or container that cannot be
// entered with an event, and a transition that cannot be registered. Both
// carry their whole text as the standard message.
//
//     throw GameStates::EInvalidEvent("GameStateMenus::Activate", "no way in", event);
//     // what(): "GameStateMenus::Activate; no way in; Event : "
//     try { container.RegisterTransition(a, 7000064, "frame", a); }
//     catch (const GameStates::EInvalidTransition& e) { e.what(); }
//     // "...; transition ['GameStateIntro' --> 'GameStateIntro' with 'frame']: state cannot transite to himself!"
#include <stdexcept>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"

namespace GameStates {

struct Transition;

// The text of a transition: "['from' --> 'to' with 'eventName']", the
// bare class names, "[ENTRY POINT]" for no source, "[EXIT POINT]" for no
// destination.
GAME_API string DescribeTransition(const Transition& transition);

class GAME_API EInvalidEvent : public std::runtime_error {
public:
    // where + "; " + what + "; Event : " + the event's name.
    EInvalidEvent(const string& where, const string& what, const eEvent& event);
};

class GAME_API EInvalidTransition : public std::runtime_error {
public:
    // where + "; transition " + the description + ": " + what.
    EInvalidTransition(const string& where, const string& what, const Transition& transition);
};

}  // namespace GameStates
