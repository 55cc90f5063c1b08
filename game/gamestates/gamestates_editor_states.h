#pragma once
// The leaves of the editor's part of the tree: the editor itself, the game
// simulated from it and the end of that simulation. Nothing enters them
// yet; each writes its lines and subscribes what it will handle.
//
//     auto* editor = new GameStates::GameStateEditorMain(path);
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_multiplayer_states.h"
#include "game/gamestates/gamestates_plain_state.h"

namespace GameStates {

// The console's request to load a level.
constexpr uint32_t kEventConsoleLoadLevel = 7000195;
constexpr uint32_t kEventEditorSceneChanged = 20030;
constexpr uint32_t kEventSimulationStop = 13093;
constexpr uint32_t kEventEditorSwitchKey = 7200061;

GAMESTATES_PLAIN_STATE(GameStateEditorMain, kEventConsoleLoadLevel, kEventEditorSceneChanged);
GAMESTATES_PLAIN_STATE(GameStateEditorSimulation, kEventGameFrame, kEventConsoleLoadLevel, kEventSimulationStop,
                       kEventEditorSwitchKey, kEventSelectionOther, kEventSelectionChanged);
GAMESTATES_PLAIN_STATE(GameStateFinishEditorSimulation, kEventGameFrame);

}  // namespace GameStates
