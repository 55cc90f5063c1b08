#pragma once
// The game's progress display of scene loading and storing: it hears the
// start of every outermost load or store (scene event 13041) for as long as
// it lives. The program makes one before its main loop.
//
//     static Game::Ui::eDefaultSceneIODetector detector;
#include "base/event.h"
#include "game/game_api.h"

namespace Game::Ui {

class GAME_API eDefaultSceneIODetector : public eEventable {
public:
    // Starts hearing scene event 13041.
    eDefaultSceneIODetector();
    // Stops hearing it.
    ~eDefaultSceneIODetector() override;
    eDefaultSceneIODetector(const eDefaultSceneIODetector&) = delete;
    eDefaultSceneIODetector& operator=(const eDefaultSceneIODetector&) = delete;

    // Nothing yet: the display itself comes with the game's screens.
    void HandleEvent(eEvent& event) override;
};

} // namespace Game::Ui
