#pragma once
// What every state that shows a scene sets up: the camera control (made
// once from the "default" kind, made current on entering, and, unless the
// state is returned to, put over the player's castle) and the fog of war
// (on while the state is active). The level joins both and tells the game
// (7000098, data a pointer to the returning flag).
//
//     class GameStateLevel : public GameStates::State, public GameStates::GameStateInitGameHelper { ... };
//     ActivateHelper(returning);   // in OnActivate
//     DeactivateHelper();          // in OnDeactivate
#include <cstdint>
#include <memory>

#include "game/game_api.h"

namespace xSceneControl {
class eCameraControl;
}

namespace GameStates {

// Event 7000098: a game state set its scene up; data eEventValue<bool>, the
// returning flag.
constexpr uint32_t kEventGameStateInitialised = 7000098;

class GAME_API GameStateCameraInitHelper {
public:
    GameStateCameraInitHelper();
    // Stops being current, then destroys the control.
    virtual ~GameStateCameraInitHelper();
    GameStateCameraInitHelper(const GameStateCameraInitHelper&) = delete;
    GameStateCameraInitHelper& operator=(const GameStateCameraInitHelper&) = delete;

    // Makes the control when there is none, makes it current and, unless
    // returning, puts the game's own control over the castle; a failure is
    // written to the console and the state goes on.
    virtual void ActivateHelper(bool returning);
    // The control stops being current when it is.
    virtual void DeactivateHelper();

    // The owned control, or null before the first activation.
    xSceneControl::eCameraControl* CameraControl() const { return control_.get(); }

private:
    std::unique_ptr<xSceneControl::eCameraControl> control_;
};

class GAME_API GameStateForOfWarInitHelper {
public:
    GameStateForOfWarInitHelper() = default;
    virtual ~GameStateForOfWarInitHelper() = default;
    // The fog on, unless it is.
    virtual void ActivateHelper(bool returning);
    // The fog off, unless it is.
    virtual void DeactivateHelper();
};

class GAME_API GameStateInitGameHelper : public GameStateCameraInitHelper, public GameStateForOfWarInitHelper {
public:
    // The camera's, the fog's, then 7000098 with the flag.
    void ActivateHelper(bool returning) override;
    // The camera's, then the fog's.
    void DeactivateHelper() override;
};

}  // namespace GameStates
