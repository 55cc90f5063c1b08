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

void CSSManager::SaveState()
{
    if (const BuildingConstructor* constructor = BuildingConstructor::Get()) {
        buildingId_ = constructor->PatternRaw();
        buildingCost_ = constructor->Cost();
    } else {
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
    tool.Deactivate(true);
    tool.Text(buildingText_);
    tool.Activate(buildingId_, buildingCost_);
}

void CSSManager::RestoreCamera()
{
    LookAtData stop(nullptr, false);
    eEvent(VhCameraControl::EVENT_LOOK_AT, &stop).Send();
    if (xRender::eCamera* camera = xRender::cameraPerspective) {
        camera->DisableUpdate(true);
        camera->Position(camera_.position);
        camera->FOV(camera_.fov);
        camera->MaxHeight(camera_.maxHeight);
        camera->MinHeight(camera_.minHeight);
        camera->Distance(camera_.distance);
        camera->ViewAngle(camera_.viewAngle);
        camera->DisableUpdate(false);
        camera->YawAngle(camera_.yawAngle);
    }
    eEventValue<CameraStructure> data(&camera_);
    eEvent(VhCameraControl::EVENT_KEEP_VIEW, &data).Send();
}

}  // namespace Game
