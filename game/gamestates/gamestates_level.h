#pragma once
// The state in which a level is played. Entering it sets up the camera and
// the fog, applies the level's stored camera, stops the menu's videos,
// switches the scene to game mode and makes sure of a current player. Its
// first frame sends the level's first update (7000079), the frame after
// the second (7000081) and grants the crowns the campaign carried over;
// both run again after each return from an in-game window (evBackToGame,
// evBack), which does not move the camera. Its keys: 7200060 opens or
// closes the in-game menu (or closes the shown message), 7200059 dismisses
// the queued messages, both only while the console is hidden.
//
//     GameStates::GameStateLevel level(path);   // a child of the single game and the campaign
#include <cstdint>

#include "game/gamestates/gamestates_init_helpers.h"
#include "game/gamestates/gamestates_state.h"

namespace GameStates {

constexpr uint32_t kEventLevelFirstUpdate = 7000079;
constexpr uint32_t kEventLevelSecondUpdate = 7000081;
constexpr uint32_t kEventKeyMenu = 7200060;
constexpr uint32_t kEventKeyConfirm = 7200059;

class GAME_API GameStateLevel : public State, public GameStateInitGameHelper {
public:
    explicit GameStateLevel(const string& name) : State(name) {}

    // The entry's steps in their order; true.
    bool OnActivate(eEvent& event) override;
    // The two updates on the first frames, the keys.
    bool ReceiveEvent(eEvent& event) override;
    // The frame, the two keys, the two selection events.
    void SubscribeEvents(EventSubscription& subscription) override;
    // The line, then the camera and the fog given back.
    void OnDeactivate() override;

    bool FirstUpdatePending() const { return firstUpdatePending; }
    bool SecondUpdatePending() const { return secondUpdatePending; }

private:
    void FirstUpdate();
    void SecondUpdate();
    bool OnMenuKey() const;
    bool OnConfirmKey() const;

    bool firstUpdatePending = false;
    bool secondUpdatePending = false;
};

}  // namespace GameStates
