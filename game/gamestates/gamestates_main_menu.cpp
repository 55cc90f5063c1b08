// The main menu state.
#include "game/gamestates/gamestates_main_menu.h"

#include <typeinfo>

#include "base/debug.h"
#include "base/hr_time.h"
#include "base/set.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_menu_windows.h"
#include "game/gui/gui_minimap.h"
#include "game/gui/gui_vh_options.h"
#include "game/gui/gui_window_stack.h"
#include "game/guikit/guikit_message_box.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_startup_log.h"
#include "game/user/user_profile_manager.h"

// Runs the main menu from activation to exit. OnActivate logs the loading time, starts the
// start-up videos, closes what an earlier game left open and checks the profiles. After that each
// frame event asks StartupVideosRunning whether the menu must still wait; once it need not, the
// frame keeps the menu window on top and the menu's media going. The profile check leaves its
// result in profileMissing, which a later frame turns into evProfiles.
bool g_mainMenuActivated = false;
// Cleared by the first activation that checks the profiles, so coming back to the menu does not
// reload them.
bool g_firstProfileCheck = true;

namespace GameStates {

bool MainMenuSettings::playStartupVideo = true;
int32_t MainMenuSettings::mainMenuIdleVideoPeriod = 180;

namespace {

constexpr uint32_t kEventFrame = 7000064;
// The return from the campaign container (evBackToPreviousState).
constexpr uint32_t kEventBackFromCampaign = 7000151;
constexpr uint32_t evProfiles = 7000104;
constexpr xDebug::eWhere kStartupVideosWhere{"Source\\GameStateMainMenu", 0};

using Game::Ui::VideoPlayList;

// Without an options object the videos are allowed; only an existing one can forbid them.
bool StartupVideoAllowed()
{
    const Game::VhOptions* options = Game::VhOptions::Get();
    return options == nullptr || options->startup_video;
}

// "playStartupVideo" off, and its listeners told.
void SwitchStartupVideoOff()
{
    MainMenuSettings::playStartupVideo = false;
    if (xSet::eAbstract* set = xSet::Find("playStartupVideo", &typeid(bool)))
        set->OnChanged();
}

bool IsTop(GUI::LogicWindow* window) { return window != nullptr && window->IsTopWindow(); }

}  // namespace

// Construction resets the global flag and OnActivate sets it, so it tells whether the menu has
// been entered since the latest state object was made.
GameStateMainMenu::GameStateMainMenu(const string& name) : State(name), idleDeadline(eHRTimeImpl::Current())
{
    g_mainMenuActivated = false;
}

// All three conditions must hold, and they are read afresh on each frame. Turning the option off
// therefore ends the wait on the next frame, even in the middle of the playlist.
bool GameStateMainMenu::StartupVideosRunning() const
{
    return MainMenuSettings::playStartupVideo && StartupVideoAllowed() && !HasPlayedAll(startupVideos);
}

bool GameStateMainMenu::OnActivate(eEvent& event)
{
    g_mainMenuActivated = true;
    const uint32_t elapsed = StdLib::LogManager::GetTicks() - StdLib::LogManager::GetStartTicks();
    StdLib::StartupLog::FlatLine("**** GameStateMainMenu - MAIN MENU LOADED in " +
                                 StdLib::StartupLog::Seconds(double(elapsed) * 0.001) + " seconds");
    State::OnActivate(event);

    if (MainMenuSettings::playStartupVideo) {
        if (StartupVideoAllowed() && !HasPlayedAll(startupVideos)) {
            if (!startupVideos.Load("/video/startup.playlist", VideoPlayList::kOnceShuffled)) {
                xDebug::Warning(0, kStartupVideosWhere, "can not play startup videos (maybe the videos list is empty)");
                // A list that cannot start counts as played: the menu must
                // not wait for it.
                SwitchStartupVideoOff();
            }
        } else {
            SwitchStartupVideoOff();
        }
    }

    // Has to come before the campaign window is opened further down, or that window would be
    // closed again at once.
    Game::Ui::CloseAllWindows(false);
    Game::Minimap::Instance();
    Game::Multiplayer::Done();
    Game::Application& application = Game::Application::Instance();
    if (Game::CampaignsManager* campaigns = application.GetCampaignsManager())
        campaigns->SetCurrentCampaignIndex(-1);
    ResetIdleTimer();
    if (g_firstProfileCheck) {
        ProfileManager* profiles = application.GetProfileManager();
        // A missing manager and a failed Reload count alike. Later activations skip this block and
        // keep the value profileMissing already has.
        profileMissing = profiles == nullptr || !profiles->Reload();
        g_firstProfileCheck = false;
    }
    // No update check starts while the profile request is still outstanding.
    if (!profileMissing)
        Game::Ui::MainMenuWindow::StartUpdateCheck();
    if (event == kEventBackFromCampaign) {
        if (auto* campaign = GUI::LogicWindowRegistrator<Game::Ui::CampaignWindow>::Get())
            campaign->Open();
    }
    return true;
}

bool GameStateMainMenu::ReceiveEvent(eEvent& event)
{
    if (event != kEventFrame)
        return false;
    if (!StartupVideosRunning()) {
        GUI::MessageBoxDialog* box = GUI::LogicWindowRegistrator<GUI::MessageBoxDialog>::Get();
        // A message box or MENU_CAMPAIGN on top keeps the menu from being raised over it. The
        // profile request waits as well, since it sits inside the same condition.
        if (!IsTop(box) && GUI::Application::Instance().GetTopWindowName() != "MENU_CAMPAIGN") {
            auto* menu = GUI::LogicWindowRegistrator<Game::Ui::MainMenuWindow>::Get();
            if (menu != nullptr && !menu->IsTopWindow())
                menu->Open();
            // The menu is opened first, then the request goes out. Clearing the flag makes it a
            // single request and not one per frame.
            if (profileMissing) {
                eEvent(evProfiles).Send();
                profileMissing = false;
            }
        }
        if (!g_idleVideos.IsPlaying())
            StartMenuMedia();
    }
    // Runs on each frame, also while the start-up videos still hold the menu back.
    UpdateIdleVideos();
    return false;
}

void GameStateMainMenu::SubscribeEvents(EventSubscription& subscription) { subscription.Subscribe(kEventFrame); }

void GameStateMainMenu::OnDeactivate()
{
    // Both sets of videos are stopped before the windows close, so none plays on into the next
    // state.
    startupVideos.Clear();
    g_idleVideos.Stop();
    if (auto* campaign = GUI::LogicWindowRegistrator<Game::Ui::CampaignWindow>::Get())
        campaign->Close();
    if (auto* menu = GUI::LogicWindowRegistrator<Game::Ui::MainMenuWindow>::Get())
        menu->Close();
    State::OnDeactivate();
}

}  // namespace GameStates
