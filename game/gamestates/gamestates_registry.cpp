// The game states' registrations, in one ordered table.
#include "game/gamestates/gamestates_registry.h"

#include "base/set.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/gamestates/gamestates_after_match_action.h"
#include "game/gamestates/gamestates_after_match_manager.h"
#include "game/gamestates/gamestates_demo_pilot.h"
#include "game/gamestates/gamestates_main_menu.h"
#include "game/gamestates/gamestates_quit.h"

// The game states' scene-extender kinds, in this order.
const xScene::eExtender::eStaticInfo Game::AfterMatchMultiplayerManager::static_info(
    "aftermatch_multiplayer_manager", &Game::MakeSceneExtender<Game::AfterMatchMultiplayerManager>,
    &xScene::eExtender::SE_Dummy, Game::kAtStart);

namespace GameStates {

void RegisterGameStates()
{
    using S = MainMenuSettings;
    static const xSet::eSet<bool> playStartupVideo("playStartupVideo", xSet::eOver(), S::playStartupVideo);
    static const xSet::eSet<int32_t> idlePeriod("mainMenuIdleVideoPeriod", xSet::eOver(), S::mainMenuIdleVideoPeriod);
    static const xSet::eSet<string> demoLevel("vhDemoLevel", xSet::eOver(), DemoPilotSettings::vhDemoLevel);
    (void)playStartupVideo;
    (void)idlePeriod;
    (void)demoLevel;
    // A second registration of the name is reported, not thrown.
    static const Game::UserActionRegistrator<Game::AfterMatchUserAction> afterMatch("AfterMatchUserAction");
    (void)afterMatch;
    RegisterQuit();
}

}  // namespace GameStates
