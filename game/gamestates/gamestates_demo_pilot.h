#pragma once
// The demo road: while "vhDemoLevel" names a level ("map:mission"), the
// pilot does on the game's frames what the player's clicks would until the
// front end's windows take clicks: it leaves the profile screen for the
// menu, opens the single game from the menu and starts the named mission
// from the mission selection, and shows the play's interface (the game
// window) once the level runs, each once in the process, each on a frame
// after the state had one of its own. With the setting empty it does
// nothing.
//
//     manager.Init(new GameStates::GameStateMain("."));
//     GameStates::DemoPilot pilot(manager);   // after the manager: it acts
//                                             // once the states did theirs
#include <cstdint>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"

namespace GameStates {

class StateManager;

// The console value "vhDemoLevel" (text, empty by default).
struct GAME_API DemoPilotSettings {
    static string vhDemoLevel;  // the level the pilot starts; empty: no pilot
};

class GAME_API DemoPilot : public eEventable {
public:
    // Subscribes to the frame event; made after the manager's Init, so that
    // each frame reaches the states first.
    explicit DemoPilot(StateManager& manager);
    ~DemoPilot() override;
    DemoPilot(const DemoPilot&) = delete;
    DemoPilot& operator=(const DemoPilot&) = delete;

    // The frame: at most one of the four steps.
    void HandleEvent(eEvent& event) override;
    // Whether the mission was started.
    bool Finished() const;

private:
    StateManager& manager;
    // The active state at the end of the last frame.
    string settled;
    // The steps taken, one bit each.
    uint32_t taken = 0;
};

}  // namespace GameStates
