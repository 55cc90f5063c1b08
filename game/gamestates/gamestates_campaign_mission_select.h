#pragma once
// The campaign map: entered when a campaign starts or continues
// (evCampaign, evCampaignNew; a new campaign first plays its intro videos)
// or returns to it (evSelectCampaignMission). It shows "CAMPAIGN_MAP" with
// the campaign's level lists, focusing the one level to play next. Without
// a current campaign, or once the campaign is finished, its next frame goes
// back to the menu.
//
//     auto* map = new GameStates::GameStateCampaignMissionSelect(path);
#include <cstdint>

#include "base/event.h"
#include "game/gamestates/gamestates_state.h"
#include "game/gui/gui_video_play_list.h"

namespace GameStates {

class GAME_API GameStateCampaignMissionSelect : public State, public eEventable {
public:
    // Hears 7000115 (a campaign mission was completed) from now on.
    explicit GameStateCampaignMissionSelect(const string& name);
    ~GameStateCampaignMissionSelect() override;

    // The campaign made current (false when the graph has none); the intro
    // of a new one; the level to focus.
    bool OnActivate(eEvent& event) override;
    // The frame: back to the menu without a campaign, the intro's end, the
    // map shown once.
    bool ReceiveEvent(eEvent& event) override;
    // None through the tree.
    void SubscribeEvents(EventSubscription&) override {}
    // 7000115.
    void HandleEvent(eEvent& event) override;

    bool IntroPlaying() const { return introPlaying; }
    const string& FocusLevelName() const { return focusLevelName; }

private:
    void ShowMap();
    void ChooseFocus();

    bool campaignChanged = false;
    bool introPlaying = false;
    bool refreshMap = false;
    string focusLevelName;
    Game::Ui::VideoPlayList introPlayList;
};

}  // namespace GameStates
