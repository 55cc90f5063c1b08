// The campaign's children and transitions.
#include "game/gamestates/gamestates_tree_campaign.h"

#include "game/gamestates/gamestates_aftermath.h"
#include "game/gamestates/gamestates_campaign_mission_select.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_front_end_states.h"
#include "game/gamestates/gamestates_level.h"
#include "game/gamestates/gamestates_load_level.h"
#include "game/gamestates/gamestates_select_save.h"
#include "game/gamestates/gamestates_unload_campaign_level.h"
#include "game/gamestates/internal/gamestates_tree_build.h"

namespace GameStates {
namespace {

using namespace TreeBuild;

// Describes three containers as constant tables, which their constructors hand to Build. The
// campaign holds the intermission and the played game as children, so the tables work at two
// levels and must agree. An event that leads to a nested container in the campaign's rows also
// needs an entry row in that container, and an event that leaves the nested container has a row of
// its own here. For example, evLoadSelectedMission takes the map to its exit point and the
// intermission to kLoad.
constexpr Maker kCampaignChildren[] = {
    Make<GameStateSelectCampaignSave>,   Make<GameStateLoadLevel>,        Make<GameStateUnloadCampaignLevel>,
    Make<GameStateCampaignIntermission>, Make<GameStatePlayCampaignGame>,
};
// These constants are indexes into the table above, so a child added or moved there must be added
// or moved here in the same position.
enum { kSave, kLoad, kUnload, kIntermission, kPlay };
// Leaving play passes through kUnload except on evLoadMissionDlg, which goes straight to the save
// dialog; evBackToGame leads from there back to kPlay.
constexpr Row kCampaignRows[] = {
    {kPoint, evCampaign, kIntermission},
    {kPoint, evCampaignNew, kIntermission},
    {kPoint, evLoadCampaignDlg, kSave},
    {kSave, evBack, kPoint},
    {kSave, evSelectCampaignMission, kIntermission},
    {kSave, evLoadSelectedGame, kLoad},
    {kSave, evBackToGame, kPlay},
    {kIntermission, evBack, kPoint},
    {kIntermission, evLoadSelectedMission, kLoad},
    {kIntermission, evLoadMissionDlg, kSave},
    {kIntermission, evBackToMainMenu, kPoint},
    {kLoad, evDone, kPlay},
    {kPlay, evDone, kUnload},
    {kPlay, evBackToMainMenu, kUnload},
    {kPlay, evLoadMissionDlg, kSave},
    {kPlay, evLoadSelectedMission, kUnload},
    {kUnload, evSelectCampaignMission, kIntermission},
    {kUnload, evLoadSelectedMission, kLoad},
    {kUnload, evBackToMainMenu, kPoint},
    // A level that cannot be loaded goes back to the menu.
    {kLoad, evBackToMainMenu, kPoint},
};

constexpr Maker kIntermissionChildren[] = {Make<GameStateCampaignMissionSelect>, Make<GameStateOptions>};
enum { kMap, kMapOptions };
// evBack depends on the place: from the options it returns to the map, from the map it leaves the
// intermission.
constexpr Row kIntermissionRows[] = {
    {kPoint, evSelectCampaignMission, kMap},
    {kPoint, evCampaign, kMap},
    {kPoint, evCampaignNew, kMap},
    {kMap, evLoadSelectedMission, kPoint},
    {kMap, evBack, kPoint},
    {kMap, evBackToMainMenu, kPoint},
    {kMap, evLoadMissionDlg, kPoint},
    {kMap, evOptions, kMapOptions},
    {kMapOptions, evBack, kMap},
};

constexpr Maker kPlayChildren[] = {Make<GameStateLevel>, Make<GameStateAftermath>, Make<GameStateOptions>,
                                   Make<GameStateCredits>};
// The enums share one namespace, hence kLevelOptions beside kMapOptions for the same class in two
// containers.
enum { kLevel, kAftermath, kLevelOptions, kCredits };
// evBackToMainMenu from the credits returns to the aftermath, while from the level it leaves the
// container.
constexpr Row kPlayRows[] = {
    {kPoint, evDone, kLevel},
    {kPoint, evBackToGame, kLevel},
    {kLevel, evAftermath, kAftermath},
    {kLevel, evOptions, kLevelOptions},
    {kLevel, evBackToMainMenu, kPoint},
    {kLevel, evLoadMissionDlg, kPoint},
    {kLevel, evLoadSelectedMission, kPoint},
    {kAftermath, evDone, kPoint},
    {kAftermath, evCredits, kCredits},
    {kCredits, evBackToMainMenu, kAftermath},
    {kAftermath, evLoadSelectedMission, kPoint},
    {kLevelOptions, evBack, kLevel},
};

}  // namespace

// Making the children runs their constructors, so both nested containers are complete before the
// campaign's own rows are registered.
GameStateCampaignGame::GameStateCampaignGame(const string& name) : StateContainer(name)
{
    Build(*this, kCampaignChildren, kCampaignRows);
}

GameStateCampaignIntermission::GameStateCampaignIntermission(const string& name) : StateContainer(name)
{
    Build(*this, kIntermissionChildren, kIntermissionRows);
}

GameStatePlayCampaignGame::GameStatePlayCampaignGame(const string& name) : StateContainer(name)
{
    Build(*this, kPlayChildren, kPlayRows);
}

}  // namespace GameStates
