// The end of a match.
#include "game/gamestates/gamestates_aftermath.h"

#include "base/event_value.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_unload_level.h"
#include "game/gui/gui_aftermath_window.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/sound/sound_vh_music.h"
#include "loombase/tag.h"

namespace GameStates {
namespace {

constexpr uint32_t kFlagsShown = 28;

}  // namespace

bool GameStateAftermath::OnActivate(eEvent& event)
{
    afterCredits = false;
    State::OnActivate(event);
    if (event == evAftermath) {
        const auto* data = static_cast<const eEventValue<uint32_t>*>(event.Data());
        pending = true;
        // A result sent without its value counts as lost.
        result = data && data->value ? *data->value : 1;
    } else if (event == evBackToMainMenu) {
        pending = true;
        afterCredits = true;
    }
    return true;
}

bool GameStateAftermath::ReceiveEvent(eEvent& event)
{
    if (event != kEventGameFrame || !pending)
        return false;
    CloseGameWindow();
    if (auto* window = GUI::LogicWindowRegistrator<Game::Ui::AftermathWindow>::Get()) {
        if (afterCredits)
            window->OpenAfterCredits();
        else
            window->Show(result);
    }
    PlayMusic();
    pending = false;
    return false;
}

void GameStateAftermath::PlayMusic() const
{
    static const eTag won("/music/won_music");
    static const eTag lost("/music/loose_music");
    static const eTag menu("/music/main_menu_music");
    Game::Sound::VhMusic::StopMusic(kFlagsShown);
    Game::Sound::VhMusic::PlayMainTrack(Game::Sound::MusicTrack{result == 0 ? won : lost, 0.1f, 0.1f, eTag()});
    Game::Sound::VhMusic::PlayMusicGroup(menu);
}

void GameStateAftermath::OnDeactivate()
{
    Game::Sound::VhMusic::StopMusic(Game::Sound::VhMusic::kStopMainTrack);
    pending = false;
    State::OnDeactivate();
}

}  // namespace GameStates
