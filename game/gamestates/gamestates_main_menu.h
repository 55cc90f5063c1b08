#pragma once
// The main menu state: entered after the start-up and whenever a game or a
// menu returns to the menus. It plays the start-up videos while
// "playStartupVideo" asks for them, keeps the main menu window on top,
// plays the menu's videos and music, and after "mainMenuIdleVideoPeriod"
// half seconds without a video plays the idle videos. The first activation
// asks for a profile when none can be loaded.
//
//     // a child of the root, entered on evBackToMainMenu
//     GameStates::GameStateMainMenu::StopMenuVideos();   // leaving the menu world
#include <cstdint>

#include "game/gamestates/gamestates_state.h"
#include "game/gui/gui_video_play_list.h"

// The menu's background videos and its idle videos, for the process.
GAME_API extern Game::Ui::VideoPlayList g_menuVideos;
GAME_API extern Game::Ui::VideoPlayList g_idleVideos;
// False from the state's construction until its first activation; the
// loading screens pick the first-start screen while it is.
GAME_API extern bool g_mainMenuActivated;
// True until the first activation has looked for a profile.
GAME_API extern bool g_firstProfileCheck;

namespace GameStates {

// The main menu's console values ("playStartupVideo", "mainMenuIdleVideoPeriod").
struct GAME_API MainMenuSettings {
    static bool playStartupVideo;            // true: the start-up videos are still to play
    static int32_t mainMenuIdleVideoPeriod;  // 180 half seconds before the idle videos
};

class GAME_API GameStateMainMenu : public State {
public:
    // Now is the idle count's start; no profile asked for.
    explicit GameStateMainMenu(const string& name);

    // The frame's work; never handled.
    bool ReceiveEvent(eEvent& event) override;
    // The game frame only.
    void SubscribeEvents(EventSubscription& subscription) override;
    // The menu comes up (see the source for the steps); true.
    bool OnActivate(eEvent& event) override;
    // The start-up videos cleared, the idle ones stopped, the menus closed.
    void OnDeactivate() override;

    // Stops the menu's videos and the idle ones; for states that leave the
    // menu world.
    static void StopMenuVideos();
    // The menu's videos with its music, unless they were started.
    static void StartMenuMedia();
    // The idle count starts again now.
    void ResetIdleTimer();
    // The idle videos once the count ran out with no video playing.
    void UpdateIdleVideos();
    // Whether the list was started and every entry has played.
    static bool HasPlayedAll(const Game::Ui::VideoPlayList& list);

    // Tests: the start-up videos and whether a profile is still to be asked.
    const Game::Ui::VideoPlayList& GetStartupVideos() const { return startupVideos; }
    bool IsProfileMissing() const { return profileMissing; }

private:
    // Whether the start-up videos still own the screen.
    bool StartupVideosRunning() const;

    Game::Ui::VideoPlayList startupVideos;
    uint64_t idleDeadline = 0;
    bool profileMissing = false;
};

}  // namespace GameStates
