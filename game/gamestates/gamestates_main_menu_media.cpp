// The main menu's videos and music: the menu's own, and the idle ones
// after the idle period.
#include "game/gamestates/gamestates_main_menu.h"

#include "base/hr_time.h"
#include "game/gamestates/gamestates_application.h"
#include "game/sound/sound_vh_music.h"
#include "loombase/tag.h"

Game::Ui::VideoPlayList g_menuVideos;
Game::Ui::VideoPlayList g_idleVideos;

namespace GameStates {

using Game::Ui::VideoPlayList;

bool GameStateMainMenu::HasPlayedAll(const VideoPlayList& list) { return list.IsStarted() && list.GetEntries().empty(); }

void GameStateMainMenu::StopMenuVideos()
{
    g_menuVideos.Stop();
    g_idleVideos.Stop();
}

void GameStateMainMenu::ResetIdleTimer()
{
    idleDeadline = eHRTimeImpl::Current() +
                   uint64_t(eHRTimeImpl::FromSecond(float(MainMenuSettings::mainMenuIdleVideoPeriod) * 0.5f));
}

void GameStateMainMenu::StartMenuMedia()
{
    if (g_menuVideos.IsStarted())
        return;
    g_menuVideos.Load("/video/mainMenu.playlist", VideoPlayList::kRepeat | VideoPlayList::kPlayerFlag);
    // Interned once, held for the process.
    static const eTag music("/music/main_menu_music");
    Game::Sound::VhMusic::PlayMusicGroup(music);
}

void GameStateMainMenu::UpdateIdleVideos()
{
    if (startupVideos.IsPlaying() || g_idleVideos.IsPlaying()) {
        // The idle period counts from the end of the last video.
        ResetIdleTimer();
        return;
    }
    if (int64_t(eHRTimeImpl::Current() - idleDeadline) < 0)
        return;
    Game::Sound::VhMusic::StopMusic(Game::Sound::VhMusic::kStopAll);
    ResetIdleTimer();
    g_menuVideos.Stop();
    g_idleVideos.Stop();
    g_idleVideos.Load("/video/mainMenuIdle.playlist", VideoPlayList::kOnceShuffled);
}

}  // namespace GameStates
