#pragma once
// The game's whole state tree run as the application runs it, on whatever
// the test mounted: made and started through the engine start-up, frames
// sent one by one, and at its end what the start-up made freed again.
//
//     StateTreeRun tree;
//     tree.Init();                 // the tree under its manager, nothing entered
//     tree.Startup();              // evStartup: the engine start-up state
//     tree.Frame();                // and the main menu
//     EXPECT_EQ(tree.Active(), ".\\GameStateMain\\GameStateMainMenu");
#include <string>

#include "game/gamestates/gamestates_state_container.h"
#include "game/gamestates/gamestates_state_manager.h"

class StateTreeRun {
public:
    StateTreeRun() = default;
    // Frees what the start-up made (menu media, windows, messages, the
    // session, the UI's root, the screen with its window, the modules).
    ~StateTreeRun();
    StateTreeRun(const StateTreeRun&) = delete;
    StateTreeRun& operator=(const StateTreeRun&) = delete;

    // Registers the states' values, makes the GUI once a process and the
    // tree under the manager; no start-up videos, no profile check.
    void Init();
    // Sends evStartup (a second GUI made in the process is answered Cancel).
    void Startup();

    // One game frame of the seconds.
    static void Frame(float seconds = 0.02f);
    // The deepest active state's full name.
    std::string Active();
    // The tree's item of the full name; null when there is none.
    GameStates::IStateTreeItem* Find(const std::string& fullName) const;

    GameStates::StateManager manager;
    GameStates::StateContainer* root = nullptr;

private:
    bool started = false;
};
