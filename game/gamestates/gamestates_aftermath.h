#pragma once
// The end of a match: entered with the player's result (evAftermath, data
// a pointer to the unsigned result, 0 won) or after the end credits
// (evBackToMainMenu). Its first frame closes the main game window, shows
// the aftermath window for the result (or opens it with its after-credits
// videos) and plays the music: the won or lost jingle once, then the menu
// music.
//
//     uint32_t result = 0;
//     eEventValue<uint32_t> data(&result);
//     eEvent(GameStates::evAftermath, &data).Send();
#include <cstdint>

#include "game/gamestates/gamestates_state.h"

namespace GameStates {

class GAME_API GameStateAftermath : public State {
public:
    explicit GameStateAftermath(const string& name) : State(name) {}

    // The result, or the after-credits form; true for every event.
    bool OnActivate(eEvent& event) override;
    // The frame while pending: the window and the music; never handled.
    bool ReceiveEvent(eEvent& event) override;
    // None.
    void SubscribeEvents(EventSubscription&) override {}
    // The one-shot sound ended.
    void OnDeactivate() override;

    uint32_t Result() const { return result; }
    bool Pending() const { return pending; }
    bool AfterCredits() const { return afterCredits; }

private:
    void PlayMusic() const;

    uint32_t result = 0;
    bool pending = false;
    bool afterCredits = false;
};

}  // namespace GameStates
