// The root container's children and transitions.
#include "game/gamestates/gamestates_game_state_main.h"

#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_front_end_states.h"
#include "game/gamestates/gamestates_init_engine.h"
#include "game/gamestates/gamestates_main_menu.h"
#include "game/gamestates/gamestates_tree_campaign.h"
#include "game/gamestates/gamestates_tree_editor.h"
#include "game/gamestates/gamestates_tree_multiplayer.h"
#include "game/gamestates/gamestates_tree_single_game.h"
#include "game/gamestates/internal/gamestates_tree_build.h"

namespace GameStates {
namespace {

using namespace TreeBuild;

// Describes the root container as constant tables that the constructor hands to Build. The
// children are listed by their makers, the enum names their positions, and each row reads as
// source, event, target.
constexpr Maker kChildren[] = {
    Make<GameStateInitEngine>,  Make<GameStateEditor>,       Make<GameStateMainMenu>,
    Make<GameStateSingleGame>,  Make<GameStateMultiplayer>,  Make<GameStateCampaignGame>,
    Make<GameStateOptions>,     Make<GameStateCredits>,      Make<GameStateProfile>,
};
// Positions in kChildren, so both lists must keep the same order: kInitEngine is 0 and kCampaign
// is 5, the place of GameStateCampaignGame. A child inserted in only one of them shifts every
// later row to the wrong state.
enum { kInitEngine, kEditor, kMainMenu, kSingleGame, kMultiplayer, kCampaign, kOptions, kCredits, kProfile };

// kPoint stands where a row names no child: as the source of evStartup, and as the target of the
// evDone and evQuit rows. The same event may lead from several sources: evCampaignNew enters the
// campaign from the main menu directly, or from the profiles after evCampaignNewSelectProfile.
constexpr Row kRows[] = {
    {kPoint, evStartup, kInitEngine},
    {kInitEngine, evBackToMainMenu, kMainMenu},
    {kInitEngine, evEditor, kEditor},
    {kMainMenu, evDone, kPoint},
    {kMainMenu, evQuit, kPoint},
    {kMainMenu, evSingleGame, kSingleGame},
    {kMainMenu, evMultiplayer, kMultiplayer},
    {kMainMenu, evCampaign, kCampaign},
    {kMainMenu, evCampaignNew, kCampaign},
    {kMainMenu, evCampaignNewSelectProfile, kProfile},
    {kMainMenu, evLoadCampaignDlg, kCampaign},
    {kMainMenu, evOptions, kOptions},
    {kMainMenu, evCredits, kCredits},
    {kMainMenu, evProfiles, kProfile},
    {kCampaign, evBackToPreviousState, kMainMenu},
    {kCampaign, evBackToMainMenu, kMainMenu},
    {kCampaign, evQuit, kPoint},
    {kOptions, evBack, kMainMenu},
    {kCredits, evBackToMainMenu, kMainMenu},
    {kProfile, evBackToMainMenu, kMainMenu},
    {kProfile, evCampaignNew, kCampaign},
    {kSingleGame, evDone, kPoint},
    {kSingleGame, evQuit, kPoint},
    {kSingleGame, evBackToMainMenu, kMainMenu},
    {kEditor, evDone, kPoint},
    {kEditor, evQuit, kPoint},
    {kMultiplayer, evBackToMainMenu, kMainMenu},
    {kMultiplayer, evQuit, kPoint},
};

}  // namespace

GameStateMain::GameStateMain(const string& name) : StateContainer(name) { Build(*this, kChildren, kRows); }

}  // namespace GameStates
