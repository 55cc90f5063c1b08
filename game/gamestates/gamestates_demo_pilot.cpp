// The demo road's pilot.
#include "game/gamestates/gamestates_demo_pilot.h"

#include "base/event_value.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_select_mission.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "game/gui/gui_multiplayer_windows.h"
#include "scene/scene/scene_location.h"

namespace GameStates {

string DemoPilotSettings::vhDemoLevel;

namespace {

constexpr const char* kProfileState = ".\\GameStateMain\\GameStateProfile";
constexpr const char* kMenuState = ".\\GameStateMain\\GameStateMainMenu";
constexpr const char* kSelectState = ".\\GameStateMain\\GameStateSingleGame\\GameStateSelectMission";
constexpr const char* kLevelState = ".\\GameStateMain\\GameStateSingleGame\\GameStateLevel";

enum : uint32_t {
    kProfileLeft = 1u << 0,
    kSingleGameOpened = 1u << 1,
    kMissionStarted = 1u << 2,
    kPlayShown = 1u << 3,
};

// The mission window's two clicks: the mission chosen, then started.
void StartMission(const string& level)
{
    xScene::eLocation location(level.c_str());
    eEventValue<xScene::eLocation> data(&location);
    eEvent(kEventMissionChosen, &data).Send();
    eEvent(kEventStartMission).Send();
}

}  // namespace

DemoPilot::DemoPilot(StateManager& manager) : manager(manager) { SetHandler(kEventGameFrame); }

DemoPilot::~DemoPilot() { RemoveHandlers(); }

// The road ends with the mission's start, whichever steps came before it.
bool DemoPilot::Finished() const { return (taken & kMissionStarted) != 0; }

void DemoPilot::HandleEvent(eEvent& event)
{
    if (event != kEventGameFrame || (taken & kPlayShown) || DemoPilotSettings::vhDemoLevel.empty())
        return;
    string active;
    manager.GetActiveStateName(active);
    // A state entered on this frame has not yet had a frame of its own (the
    // menu opens its window on its first): the click waits for the next.
    const bool ready = active == settled;
    settled = active;
    if (!ready)
        return;
    if (active == kProfileState && !(taken & kProfileLeft)) {
        taken |= kProfileLeft;
        eEvent(evBackToMainMenu).Send();
    } else if (active == kMenuState && !(taken & kSingleGameOpened)) {
        taken |= kSingleGameOpened;
        eEvent(evSingleGame).Send();
    } else if (active == kSelectState && !(taken & kMissionStarted)) {
        taken |= kMissionStarted;
        StartMission(DemoPilotSettings::vhDemoLevel);
    } else if (active == kLevelState && Finished()) {
        // The play's interface as the front end shows it when a level
        // starts: the game window on top, which lets the camera take the
        // keys and the mouse.
        taken |= kPlayShown;
        Game::Ui::SwitchGameWorkspace(true);
    }
}

}  // namespace GameStates
