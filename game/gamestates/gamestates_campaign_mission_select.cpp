// The campaign map.
#include "game/gamestates/gamestates_campaign_mission_select.h"

#include <algorithm>

#include "game/campaigns/campaigns_campaign.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_main_menu.h"
#include "game/gui/gui_aftermath_window.h"
#include "game/gui/gui_flow_windows.h"
#include "game/gui/gui_menu_windows.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/sound/sound_vh_music.h"
#include "game/stdlib/stdlib_report.h"
#include "loombase/tag.h"

namespace GameStates {
namespace {

constexpr xDebug::eWhere kMapWhere{"Source\\GameStateCampaignMissionSelect", 0};
constexpr uint32_t kIntroMode = 1;

Game::CampaignsManager* Campaigns() { return Game::Application::Instance().GetCampaignsManager(); }

Campaigns::Campaign* CurrentCampaign()
{
    Game::CampaignsManager* campaigns = Campaigns();
    return campaigns ? campaigns->GetCurrentCampaignPtr() : nullptr;
}

Game::Ui::StrategicMapWindow* Map() { return GUI::LogicWindowRegistrator<Game::Ui::StrategicMapWindow>::Get(); }

}  // namespace

GameStateCampaignMissionSelect::GameStateCampaignMissionSelect(const string& name) : State(name)
{
    // This event comes through eEventable and not through the state tree, so it can arrive while
    // another state is active; campaignChanged keeps it until this state's next frame.
    SetHandler(Game::Ui::AftermathWindow::EVENT_CAMPAIGN_PROGRESS);
}

GameStateCampaignMissionSelect::~GameStateCampaignMissionSelect() { RemoveHandlers(); }

// Only notes the news; ReceiveEvent() acts on it. Without a current campaign the flag is cleared
// instead of set.
void GameStateCampaignMissionSelect::HandleEvent(eEvent& event)
{
    if (event == Game::Ui::AftermathWindow::EVENT_CAMPAIGN_PROGRESS)
        campaignChanged = CurrentCampaign() != nullptr;
}

// Prepares what the next frames show: refreshMap asks ReceiveEvent() for the map, and introPlaying
// holds it back until the videos end. The result is false only when a campaign is to start and
// there is no manager or its graph is empty.
bool GameStateCampaignMissionSelect::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    GameStateMainMenu::StopMenuVideos();
    introPlaying = false;
    refreshMap = true;
    // Returning to a campaign already completed asks for no map refresh; returning to an
    // unfinished one does.
    if (event == evSelectCampaignMission) {
        if (const Campaigns::Campaign* campaign = CurrentCampaign(); campaign != nullptr && campaign->completed)
            refreshMap = false;
    } else if (event == evCampaign || event == evCampaignNew) {
        Game::CampaignsManager* campaigns = Campaigns();
        if (campaigns == nullptr || campaigns->Graph().empty())
            return false;
        // The menu is closed only after the graph check, so a refused start leaves it open.
        if (GUI::LogicWindow* menu = GUI::LogicWindow::Find(Game::Ui::MainMenuWindow::kWindowName))
            menu->Close();
        const string& selected = Game::Ui::CampaignWindow::SelectedCampaign();
        campaigns->MakeCurrent(selected.empty() ? campaigns->DefaultCampaignName() : selected);
        if (event == evCampaignNew) {
            Game::Sound::VhMusic::StopMusic(Game::Sound::VhMusic::kStopAll);
            const Campaigns::Campaign* campaign = campaigns->GetCurrentCampaignPtr();
            // introPlaying takes the result of Load(), so a campaign without an intro, or with one
            // that fails to load, goes straight on to the map.
            if (campaign != nullptr && !campaign->videoIntro.IsEmpty())
                introPlaying = introPlayList.Load(campaign->videoIntro.ToStringSlow(), kIntroMode);
        }
    }
    // ChooseFocus() may open the map window, so with an intro it waits for the end of the videos,
    // where ReceiveEvent() calls it.
    if (!introPlaying)
        ChooseFocus();
    return true;
}

// Returns true only on the frame that sends the player back to the menu. Otherwise a frame does
// one thing at most: wait for the intro, end it, or show the map.
bool GameStateCampaignMissionSelect::ReceiveEvent(eEvent& event)
{
    if (event != kEventGameFrame)
        return false;
    // The flag is read and cleared together, so one completed mission counts for one frame. A
    // completed campaign leads to the menu only with this flag; without it the player can stay on
    // the map.
    const bool changed = campaignChanged;
    campaignChanged = false;
    const Campaigns::Campaign* campaign = CurrentCampaign();
    if (campaign == nullptr || (changed && campaign->completed)) {
        eEvent(evBackToMainMenu).Send();
        return true;
    }
    if (introPlaying) {
        if (introPlayList.IsPlaying())
            return false;
        introPlayList.Stop();
        introPlaying = false;
        // The map is shown on the following frame, since this one returns after switching from the
        // intro to the menu music.
        refreshMap = true;
        Game::Sound::VhMusic::StopMusic(Game::Sound::VhMusic::kStopMainPlaylist);
        static const eTag menuMusic("/music/main_menu_music");
        Game::Sound::VhMusic::PlayMusicGroup(menuMusic);
        ChooseFocus();
        return false;
    }
    if (refreshMap) {
        refreshMap = false;
        ShowMap();
    }
    return false;
}

// Sorts the campaign's levels into three lists of names. With levels A, B, C and D, where A is
// completed and B available, the remaining list is C and D, in campaign order.
void GameStateCampaignMissionSelect::ShowMap()
{
    Campaigns::Campaign* campaign = CurrentCampaign();
    if (campaign == nullptr) {
        Game::ReportError(kMapWhere, "Current campaign not set");
        return;
    }
    std::vector<string> available;
    std::vector<string> completed;
    std::vector<string> remaining;
    for (const Campaigns::Level* level : campaign->GetAvailableLevels())
        available.push_back(level->levelName.ToStringSlow());
    for (const Campaigns::Level* level : campaign->GetCompletedLevels())
        completed.push_back(level->levelName.ToStringSlow());
    for (const Campaigns::Level& level : campaign->levels) {
        const string name = level.levelName.ToStringSlow();
        if (std::find(available.begin(), available.end(), name) == available.end() &&
            std::find(completed.begin(), completed.end(), name) == completed.end())
            remaining.push_back(name);
    }
    Game::Ui::StrategicMapWindow* map = Map();
    if (map == nullptr)
        return;
    // The lists are moved out and are empty after this call; the focus follows, once the map has
    // received its levels.
    map->Show(std::move(available), std::move(completed), std::move(remaining));
    if (!focusLevelName.empty())
        map->Focus(focusLevelName);
}

// Picks a level only when there is exactly one to play. If B alone is available, its name is kept
// for ShowMap() to focus; with B and C, or with none, the name stays empty and the map window is
// opened here instead.
void GameStateCampaignMissionSelect::ChooseFocus()
{
    focusLevelName.clear();
    if (Campaigns::Campaign* campaign = CurrentCampaign()) {
        const Campaigns::LevelPtrList next = campaign->GetAvailableLevels();
        if (next.size() == 1)
            focusLevelName = next[0]->levelName.ToStringSlow();
    }
    if (focusLevelName.empty()) {
        if (Game::Ui::StrategicMapWindow* map = Map())
            map->Open();
    }
}

}  // namespace GameStates
