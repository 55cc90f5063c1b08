// The editor's children and transitions.
#include "game/gamestates/gamestates_tree_editor.h"

#include "game/gamestates/gamestates_aftermath.h"
#include "game/gamestates/gamestates_editor_states.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/internal/gamestates_tree_build.h"

namespace GameStates {
namespace {

using namespace TreeBuild;

// Describes the editor and its nested simulation as tables that the constructors hand to Build.
// The two levels meet in shared events: evGameModeSet leads the editor to kSimulation and is also
// the simulation's entry to kPlaying, and evGameModeReset leaves the simulation and leads back to
// kEditorMain.
constexpr Maker kEditorChildren[] = {Make<GameStateEditorMain>, Make<GameStatePlayGameSimulation>};
enum { kEditorMain, kSimulation };
constexpr Row kEditorRows[] = {
    {kPoint, evEditor, kEditorMain},
    {kEditorMain, evGameModeSet, kSimulation},
    {kSimulation, evGameModeReset, kEditorMain},
    {kEditorMain, evDone, kPoint},
};

constexpr Maker kSimulationChildren[] = {Make<GameStateEditorSimulation>, Make<GameStateFinishEditorSimulation>,
                                         Make<GameStateAftermath>};
// The order must follow the children table above, since each constant is used as an index into the
// built children.
enum { kPlaying, kFinish, kAftermath };
// Both ways out of the aftermath lead to kFinish, so from there too the simulation is left on
// evGameModeReset.
constexpr Row kSimulationRows[] = {
    {kPoint, evGameModeSet, kPlaying},
    {kPlaying, evAftermath, kAftermath},
    {kPlaying, evGameModeReset, kPoint},
    {kPlaying, evFinishSimulation, kFinish},
    {kAftermath, evDone, kFinish},
    {kAftermath, evLoadSelectedMission, kFinish},
    {kFinish, evGameModeReset, kPoint},
};

}  // namespace

GameStateEditor::GameStateEditor(const string& name) : StateContainer(name)
{
    Build(*this, kEditorChildren, kEditorRows);
}

GameStatePlayGameSimulation::GameStatePlayGameSimulation(const string& name) : StateContainer(name)
{
    Build(*this, kSimulationChildren, kSimulationRows);
}

}  // namespace GameStates
