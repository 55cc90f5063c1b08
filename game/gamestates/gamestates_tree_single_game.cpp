// The single game's children and transitions.
#include "game/gamestates/gamestates_tree_single_game.h"

#include "game/gamestates/gamestates_aftermath.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_front_end_states.h"
#include "game/gamestates/gamestates_level.h"
#include "game/gamestates/gamestates_load_level.h"
#include "game/gamestates/gamestates_select_mission.h"
#include "game/gamestates/gamestates_select_save.h"
#include "game/gamestates/gamestates_unload_level.h"
#include "game/gamestates/internal/gamestates_tree_build.h"

namespace GameStates {
namespace {

using namespace TreeBuild;

// The rows refer to these entries by place, so an entry added or moved here needs the same change
// in the enum below.
constexpr Maker kChildren[] = {
    Make<GameStateLoadLevel>, Make<GameStateUnloadLevel>, Make<GameStateSelectMission>,
    Make<GameStateSelectSingleMissionSave>, Make<GameStateSelectMissionDialog>, Make<GameStateLevel>,
    Make<GameStateAftermath>, Make<GameStateOptions>,
};
enum { kLoad, kUnload, kSelect, kSave, kDialog, kLevel, kAftermath, kOptions };

// Loading another mission from kLevel goes through kUnload, so the old scene is closed before
// kLoad starts: evLoadSelectedMission enters kUnload, which sends it again with the location, and
// the row from kUnload then leads to kLoad. In the same way evDone from kAftermath is repeated by
// kUnload and ends in kSelect. An event that leads into kUnload therefore needs a row out of it
// too.
constexpr Row kRows[] = {
    {kPoint, evSingleGame, kSelect},
    {kSelect, evBackToMainMenu, kPoint},
    {kSelect, evLoadMissionDlg, kSave},
    {kSelect, evOpenSingleSelectMission, kDialog},
    {kDialog, evBack, kSelect},
    {kDialog, evLoadSelectedMission, kLoad},
    {kSelect, evLoadSelectedMission, kLoad},
    {kSave, evLoadSelectedGame, kLoad},
    {kSave, evSelectMission, kSelect},
    {kSave, evBack, kLevel},
    {kLoad, evDone, kLevel},
    {kLevel, evLoadMissionDlg, kSave},
    {kLevel, evBackToMainMenu, kUnload},
    {kLevel, evLoadSelectedMission, kUnload},
    {kLevel, evAftermath, kAftermath},
    {kLevel, evOptions, kOptions},
    {kUnload, evBackToMainMenu, kPoint},
    {kUnload, evDone, kSelect},
    {kUnload, evLoadSelectedMission, kLoad},
    {kAftermath, evDone, kUnload},
    {kAftermath, evLoadSelectedMission, kUnload},
    {kOptions, evBack, kLevel},
    // A level that cannot be loaded goes back to the menu.
    {kLoad, evBackToMainMenu, kPoint},
};

}  // namespace

// Passes both tables together, because the rows' numbers have a meaning only against this list of
// children.
GameStateSingleGame::GameStateSingleGame(const string& name) : StateContainer(name) { Build(*this, kChildren, kRows); }

}  // namespace GameStates
