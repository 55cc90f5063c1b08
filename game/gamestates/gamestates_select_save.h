#pragma once
// The save dialogs ("LOAD_GAME"): for single missions, opened from a level
// or from the menu with its mode in evLoadMissionDlg's data, and for a
// campaign, whose mode comes with evLoadCampaignDlg or evLoadMissionDlg.
// Both keep the fog on while shown; evBackToPreviousState goes back where
// the dialog came from. The single missions' dialog forgets its mode when
// left, the campaign's keeps it.
//
//     int32_t mode = GameStates::GDOM_FROM_LEVEL;
//     eEventValue<int32_t> data(&mode);
//     eEvent(GameStates::evLoadMissionDlg, &data).Send();
#include <cstdint>

#include "game/gamestates/gamestates_init_helpers.h"
#include "game/gamestates/gamestates_state.h"

namespace GameStates {

enum DialogOpenMode : int32_t {
    GDOM_FROM_LEVEL = 0,  // opened from a running level
    GDOM_FROM_MENU = 1,   // opened from the front end
    GDOM_UNDEFINED = 2,
};

class GAME_API GameStateSelectSingleMissionSave : public State, public GameStateForOfWarInitHelper {
public:
    explicit GameStateSelectSingleMissionSave(const string& name) : State(name) {}

    // The fog on.
    bool OnActivate(eEvent& event) override;
    // evLoadMissionDlg: the mode and the window shown; evBackToPreviousState:
    // back. Neither is handled.
    bool ReceiveEvent(eEvent& event) override;
    // evLoadMissionDlg, evBackToPreviousState.
    void SubscribeEvents(EventSubscription& subscription) override;
    // The fog off, the save window closed, the mode forgotten.
    void OnDeactivate() override;

    int32_t Mode() const { return mode; }

private:
    // evBack (data an empty text) to the level, evSelectMission to the menu.
    void ToPreviousState();

    int32_t mode = GDOM_UNDEFINED;
};

class GAME_API GameStateSelectCampaignSave : public State, public GameStateForOfWarInitHelper {
public:
    explicit GameStateSelectCampaignSave(const string& name) : State(name) {}

    // The fog on, the window shown for the mode kept.
    bool OnActivate(eEvent& event) override;
    // The two dialog events set the mode; evBackToPreviousState goes back.
    bool ReceiveEvent(eEvent& event) override;
    // evBackToPreviousState, evLoadCampaignDlg.
    void SubscribeEvents(EventSubscription& subscription) override;
    // The fog off.
    void OnDeactivate() override;

    int32_t Mode() const { return mode; }

private:
    int32_t mode = GDOM_UNDEFINED;
};

}  // namespace GameStates
