#pragma once
// The leaves of the editor's part of the tree: the editor itself, the game
// simulated from it and the end of that simulation, which puts the editor's
// scene back from the two profile files the editor stored. Nothing in the
// game sends evEditor, which enters the branch.
//
//     auto* editor = new GameStates::GameStateEditorMain(path);
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_init_helpers.h"
#include "game/gamestates/gamestates_multiplayer_states.h"
#include "game/gamestates/gamestates_plain_state.h"

namespace GameStates {

// The console's request to load a level.
constexpr uint32_t kEventConsoleLoadLevel = 7000195;
constexpr uint32_t kEventEditorSceneChanged = 20030;
constexpr uint32_t kEventSimulationStop = 13093;
constexpr uint32_t kEventEditorSwitchKey = 7200061;

constexpr uint32_t kEventSimulationView = 20021;
constexpr uint32_t kEventEditorRestoreBegins = 13087;
constexpr const char* kEditorMapFile = "editor_current.map";
constexpr const char* kEditorMissionFile = "editor_current.mi";

// While the map is edited: the camera current at its default position, the
// minimap made, the editor page shown, the units' decorations loaded once;
// the editor's new scene (20030) sets the camera up again, the console's
// load request loads the level.
class GAME_API GameStateEditorMain : public PlainState<kEventConsoleLoadLevel, kEventEditorSceneChanged>,
                                     public GameStateCameraInitHelper {
public:
    using PlainState::PlainState;
    bool OnActivate(eEvent& event) override;
    bool ReceiveEvent(eEvent& event) override;
    void OnDeactivate() override;

    float unusedValue = -1.0f;
    string unusedText;
    int32_t unusedNumber = 0;
};

// The edited map played inside the editor. Without a current player the
// simulation ends on its first frame (evFinishSimulation). The view toggles
// with the editor's switch (13093, ignored while a key switch runs) and
// goes back to editing on the editor keys 60 and 61.
class GAME_API GameStateEditorSimulation
    : public PlainState<kEventGameFrame, kEventConsoleLoadLevel, kEventSimulationStop, kEventEditorSwitchKey,
                        kEventSelectionOther, kEventSelectionChanged>,
      public GameStateInitGameHelper {
public:
    using PlainState::PlainState;
    bool OnActivate(eEvent& event) override;
    bool ReceiveEvent(eEvent& event) override;
    void OnDeactivate() override;

    bool noPlayer = false;
    bool gameView = false;
    bool firstUpdatePending = false;
    bool switching = false;

private:
    void ViewOn();
    void ViewOff();
};

// After the simulation, on a frame in game mode: 13087, the editor's scene
// loaded back (mode 81) from the two profile files at the origin's
// location, the location kept, both files deleted, then evGameModeReset.
// A missing file restores nothing and is reported; evGameModeReset follows
// all the same.
class GAME_API GameStateFinishEditorSimulation : public PlainState<kEventGameFrame> {
public:
    using PlainState::PlainState;
    bool ReceiveEvent(eEvent& event) override;
};

}  // namespace GameStates
