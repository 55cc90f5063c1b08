// What the cut-scene runner keeps over a cut scene: the building being
// placed and the camera.
#include "base/event_value.h"
#include "game/buildings/buildings_constructor.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"
#include "game/cameracontrol/cameracontrol_wasd_camera_control.h"
#include "game/css/css_manager.h"
#include "game/gui/gui_main_game_window.h"
#include "render/context/camera.h"

namespace Game {

// Fills the three members that RestoreBuilding reads and the camera that RestoreCamera applies, so
// it has to run before either of them.
void CSSManager::SaveState()
{
    if (const BuildingConstructor* constructor = BuildingConstructor::Get()) {
        buildingId_ = constructor->PatternRaw();
        buildingCost_ = constructor->Cost();
    } else {
        // Drops the id kept from an earlier cut scene. RestoreBuilding is gated by the id alone,
        // so the old cost may stay.
        buildingId_ = xEntity::xRaw::eId();
    }
    if (Ui::MainGameWindow* window = Ui::MainGameWindow::Get())
        buildingText_ = window->Building().Text();
    GetCameraStructure(xRender::cameraPerspective, camera_);
}

void CSSManager::RestoreBuilding()
{
    Ui::MainGameWindow* window = Ui::MainGameWindow::Get();
    if (!buildingId_.Valid() || !window)
        return;
    Ui::BuildingControl& tool = window->Building();
    // The tool is let go first, then given its text, and only then activated with the saved id and
    // cost.
    tool.Deactivate(true);
    tool.Text(buildingText_);
    tool.Activate(buildingId_, buildingCost_);
}

void CSSManager::RestoreCamera() { ApplyCameraStructure(xRender::cameraPerspective, camera_); }

}  // namespace Game
