// A session's game state: the level set up for play, and given back.
#include "base/event_value.h"
#include "game/gamestates/gamestates_after_match_manager.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_level.h"
#include "game/gamestates/gamestates_multiplayer_states.h"
#include "game/gui/gui_multiplayer_windows.h"
#include "game/gui/gui_window_stack.h"
#include "game/sound/sound_vh_music.h"
#include "scene/scene/scene.h"

namespace GameStates {
namespace {

// Every channel of the game's sound.
constexpr uint32_t kAllSoundChannels = 31;

}  // namespace

bool GameStateSessionGame::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    Game::Ui::CloseAllWindows(false);
    // The scene can be absent, and one already in game mode is not switched again.
    if (xScene::eScene* scene = xScene::eScene::the; scene != nullptr && !scene->GameMode())
        scene->GameMode(true);
    Game::Ui::SwitchGameWorkspace(true);
    fog_.ActivateHelper(false);
    // Named by its class because this helper is a base, while the fog helper is a member.
    GameStateCameraInitHelper::ActivateHelper(false);
    if (online_)
        Game::ValidateCompetitionRule();
    // The payload holds the address of the activating event and lives in this call, so a listener
    // must not keep it. It goes out last, when the scene, workspace, fog and camera have been set
    // up.
    eEventValue<eEvent> data(&event);
    eEvent(kEventLevelFirstUpdate, &data).Send();
    return true;
}

void GameStateSessionGame::OnDeactivate()
{
    Game::Sound::VhMusic::StopMusic(kAllSoundChannels);
    Game::Ui::SwitchGameWorkspace(false);
    fog_.DeactivateHelper();
    State::OnDeactivate();
}

// ReceiveEvent returns false for all of these, so subscribing does not take the events from other
// receivers. Local-network games hear only the game frame.
void GameStateSessionGame::SubscribeEvents(EventSubscription& subscription)
{
    subscription.Subscribe(kEventGameFrame);
    if (online_) {
        subscription.Subscribe(kEventSelectionOther);
        subscription.Subscribe(kEventSelectionChanged);
    }
}

}  // namespace GameStates
