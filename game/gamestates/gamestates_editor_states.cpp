// The editor's states: editing, the simulation and the editor scene's
// restore after it.
#include "game/gamestates/gamestates_editor_states.h"

#include <cstdint>

#include "base/console.h"
#include "base/event_value.h"
#include "game/gamestates/gamestates_current_player.h"
#include "game/gamestates/gamestates_level.h"
#include "game/gamestates/gamestates_state_helpers.h"
#include "game/gui/gui_main_page.h"
#include "game/gui/gui_minimap.h"
#include "game/gui/gui_multiplayer_windows.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_unit_decour.h"
#include "io/folders.h"
#include "io/repository.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_location.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_state.h"

namespace GameStates {
namespace {

// Drives the editor's three states: editing, playing the edited map, and putting the editor's
// scene back afterwards. The first two pair State's activation with a helper's on entry and undo
// both on exit, while ReceiveEvent reacts to what happens in between. The simulation tracks in
// gameView whether the game or the editor is on show, and ViewOn and ViewOff keep that flag and
// the workspace in step. The last state waits for a frame in game mode, reloads the stored scene
// files and sends evGameModeReset.
constexpr xDebug::eWhere kRestoreWhere{"GameStates/FinishEditorSimulation", 1};
constexpr unsigned char kRestoreMode = 81;
constexpr int32_t kEditorKeyA = 60;
constexpr int32_t kEditorKeyB = 61;

// Null covers three cases: no data, data of another type, and a wrapper whose own pointer is null.
// The result points at the value the wrapper refers to, so use it only while the event is being
// handled.
const bool* CarriedBool(const eEvent& event)
{
    const auto* data = dynamic_cast<const eEventValue<bool>*>(event.Data());
    return data != nullptr ? data->value : nullptr;
}

const int32_t* CarriedKey(const eEvent& event)
{
    const auto* data = dynamic_cast<const eEventValue<int32_t>*>(event.Data());
    return data != nullptr ? data->value : nullptr;
}

}  // namespace

bool GameStateEditorMain::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    ActivateHelper(false);
    Game::Minimap::Instance();
    Game::guiMainPage::ShowEditor(true);
    Game::UnitDecour::Load(false);
    return true;
}

bool GameStateEditorMain::ReceiveEvent(eEvent& event)
{
    // The helper is activated again with no DeactivateHelper in between, so it has to accept
    // repeated activation.
    if (event == kEventEditorSceneChanged)
        ActivateHelper(false);
    else if (event == kEventConsoleLoadLevel)
        OnConsoleLoadLevel(event);
    return false;
}

void GameStateEditorMain::OnDeactivate()
{
    State::OnDeactivate();
    DeactivateHelper();
}

bool GameStateEditorSimulation::OnActivate(eEvent& event)
{
    firstUpdatePending = true;
    // A failure does not refuse the activation: the state is still entered with the view on, and
    // the next game frame it receives sends evFinishSimulation.
    noPlayer = !SetCurrentPlayerForGame();
    if (noPlayer)
        xConsole::eWriter(3) << "Can't set current player for simulation mode. Check kingdoms properties"
                             << xConsole::endl;
    GameStateInitGameHelper::ActivateHelper(false);
    State::OnActivate(event);
    ViewOn();
    return true;
}

// Arms firstUpdatePending each time, so every return to the game view brings one more
// kEventLevelFirstUpdate, not just the first entry.
void GameStateEditorSimulation::ViewOn()
{
    gameView = true;
    Game::Ui::SwitchGameWorkspace(true);
    firstUpdatePending = true;
    // The event carries the address of this local array, so listeners may read it only during
    // Send.
    int32_t values[2] = {0, -1};
    eEventValue<int32_t[2]> data(&values);
    eEvent(kEventSimulationView, &data).Send();
}

void GameStateEditorSimulation::ViewOff()
{
    gameView = false;
    Game::Ui::SwitchGameWorkspace(false);
}

bool GameStateEditorSimulation::ReceiveEvent(eEvent& event)
{
    if (event == kEventConsoleLoadLevel) {
        OnConsoleLoadLevel(event);
    } else if (event == kEventSimulationStop) {
        const bool* backToEditing = CarriedBool(event);
        // Acts only on a change: true with the view on calls ViewOff, false with the view off
        // calls ViewOn, and the other two pairings do nothing. An event without a bool is ignored.
        if (!switching && backToEditing != nullptr) {
            if (!*backToEditing && !gameView)
                ViewOn();
            else if (*backToEditing && gameView)
                ViewOff();
        }
    } else if (event == kEventGameFrame) {
        if (gameView && firstUpdatePending) {
            // The first-update event wraps the frame event itself, so its listeners can still
            // reach the frame's data.
            eEventValue<eEvent> data(&event);
            eEvent(kEventLevelFirstUpdate, &data).Send();
            firstUpdatePending = false;
        }
        // Independent of gameView, and noPlayer is not cleared here, so the request is repeated on
        // each frame received until the state is left.
        if (noPlayer)
            eEvent(evFinishSimulation).Send();
    } else if (event == kEventEditorSwitchKey && gameView) {
        const int32_t* key = CarriedKey(event);
        if (key != nullptr && (*key == kEditorKeyA || *key == kEditorKeyB)) {
            // Raised around the whole switch so that a kEventSimulationStop sent from inside these
            // calls cannot toggle the view a second time.
            switching = true;
            ViewOff();
            if (xScene::eScene* scene = xScene::eScene::the; scene != nullptr && !scene->GameMode())
                scene->GameMode(true);
            Game::guiMainPage::ShowEditor(true);
            switching = false;
        }
    }
    return false;
}

void GameStateEditorSimulation::OnDeactivate()
{
    State::OnDeactivate();
    GameStateInitGameHelper::DeactivateHelper();
    gameView = false;
}

bool GameStateFinishEditorSimulation::ReceiveEvent(eEvent& event)
{
    if (event != kEventGameFrame || !IsActive())
        return false;
    // Not in game mode yet: the frame is answered as handled and the restore is tried again on the
    // next one.
    if (!xScene::state.GameMode())
        return true;
    // Sent before the files are checked, so listeners hear it even when nothing gets restored.
    eEvent(kEventEditorRestoreBegins).Send();
    const xIo::eResourceName map = xIo::ProfileResource(kEditorMapFile);
    const xIo::eResourceName mission = xIo::ProfileResource(kEditorMissionFile);
    // Both files are needed: with only one present nothing is loaded, and the one that exists is
    // not deleted.
    if (!xIo::xRepository::Exist(map) || !xIo::xRepository::Exist(mission)) {
        // The editor's scene stays as it is rather than closed for nothing.
        Game::ReportError(kRestoreWhere, "The editor's scene files are missing: nothing was restored");
    } else {
        // Copied by value before the load, because the scene it comes from may be replaced by it.
        const xScene::eLocation kept = xScene::eScene::the ? xScene::eScene::the->Location() : xScene::eLocation();
        Game::OutsideData::Run(kRestoreWhere, kEditorMapFile, [&] {
            xScene::eManager manager(kRestoreMode);
            manager.MapFile(map);
            manager.MissionFile(mission);
            manager.Folder(xScene::Origin().Path());
            manager.Process();
        });
        // The scene pointer is read afresh, since the load may have changed it.
        if (xScene::eScene::the)
            xScene::eScene::the->Location(kept);
        // Deleted only after the load has used them; a later restore needs both files stored anew.
        xIo::xRepository::Delete(map);
        xIo::xRepository::Delete(mission);
    }
    eEvent(evGameModeReset).Send();
    return true;
}

}  // namespace GameStates
