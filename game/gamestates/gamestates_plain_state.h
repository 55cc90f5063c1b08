#pragma once
// A leaf that only writes its lines when entered and left and subscribes a
// fixed list of ids, none of which it handles; the leaves whose own work
// comes with their subsystem start from it.
//
//     class GameStateLanGameServer : public GameStates::PlainState<GameStates::kEventGameFrame> {
//     public:
//         using PlainState::PlainState;
//     };
//     GAMESTATES_PLAIN_STATE(GameStateLanGameClient, GameStates::kEventGameFrame);   // the same
#include <cstdint>

#include "game/gamestates/gamestates_state.h"

namespace GameStates {

template <uint32_t... Ids>
class PlainState : public State {
public:
    explicit PlainState(const string& name) : State(name) {}

    // Nothing is handled.
    bool ReceiveEvent(eEvent&) override { return false; }
    // The ids in their order.
    void SubscribeEvents(EventSubscription& subscription) override { (subscription.Subscribe(Ids), ...); }
};

}  // namespace GameStates

// Declares a plain leaf of the name with the ids.
#define GAMESTATES_PLAIN_STATE(Name, ...)                    \
    class GAME_API Name : public PlainState<__VA_ARGS__> {   \
    public:                                                  \
        using PlainState::PlainState;                        \
    }
