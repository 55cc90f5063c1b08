// The camera and fog set-up of the states that show a scene.
#include "game/gamestates/gamestates_init_helpers.h"

#include <exception>

#include "app/camera_control.h"
#include "base/console.h"
#include "base/event_value.h"
#include "game/cameracontrol/cameracontrol_factory.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"
#include "game/gui/gui_find_castle.h"
#include "scene/scene/scene_fog.h"

namespace GameStates {
namespace {

// Gives a scene state its camera control and its fog, and takes both back when the state leaves.
// GameStateInitGameHelper drives the two other helpers in turn and then sends the event. Both work
// on objects shared with the rest of the game, the current camera control and the fog, so a helper
// withdraws the control only while its own is still current.
void SwitchFog(bool on)
{
    xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    // Enabled tells the renderer of a change only.
    if (fog != nullptr && fog->Enabled() != on)
        fog->Enabled(on);
}

}  // namespace

GameStateCameraInitHelper::GameStateCameraInitHelper() = default;

GameStateCameraInitHelper::~GameStateCameraInitHelper()
{
    // Current was given a bare pointer, so it is reset before control_ destroys the object behind
    // it.
    if (control_ && xSceneControl::eCameraControl::Current() == control_.get())
        xSceneControl::eCameraControl::Current(nullptr);
}

void GameStateCameraInitHelper::ActivateHelper(bool returning)
{
    // When CreateCameraControl throws, control_ stays empty, so the next activation tries again.
    try {
        if (!control_)
            control_.reset(Game::CreateCameraControl("default"));
        xSceneControl::eCameraControl::Current(control_.get());
        if (auto* own = dynamic_cast<Game::VhCameraControl*>(control_.get()); own != nullptr && !returning)
            own->SetDefaultCameraPosition(Game::FindCastle());
    } catch (const std::exception& error) {
        xConsole::eWriter(3) << error.what() << xConsole::endl;
    }
}

void GameStateCameraInitHelper::DeactivateHelper()
{
    if (control_ && xSceneControl::eCameraControl::Current() == control_.get())
        xSceneControl::eCameraControl::Current(nullptr);
}

void GameStateForOfWarInitHelper::ActivateHelper(bool) { SwitchFog(true); }

void GameStateForOfWarInitHelper::DeactivateHelper() { SwitchFog(false); }

void GameStateInitGameHelper::ActivateHelper(bool returning)
{
    GameStateCameraInitHelper::ActivateHelper(returning);
    GameStateForOfWarInitHelper::ActivateHelper(returning);
    // The payload points at this call's own parameter, so it must not be used after the method
    // returns.
    eEventValue<bool> data(&returning);
    eEvent(kEventGameStateInitialised, &data).Send();
}

void GameStateInitGameHelper::DeactivateHelper()
{
    GameStateCameraInitHelper::DeactivateHelper();
    GameStateForOfWarInitHelper::DeactivateHelper();
}

}  // namespace GameStates
