#pragma once
// The global spawn programs: one collection for the process, read at engine
// start from kFile and written back when the editor stores a mission (not
// when a game is saved).
//
//     Game::GlobalSpawnProgramsDB& global = Game::Application::Instance().GetGlobalSpawnPrograms();
//     global.Load();                                // empty when the file is missing
//     if (Game::SpawnProgram* program = global.Find("wolves")) ...
#include "base/event.h"
#include "game/game_api.h"
#include "game/spawn/spawn_program_collection.h"

namespace Game {

class GAME_API GlobalSpawnProgramsDB : public SpawnProgramCollectionBase, public eEventable {
public:
    static constexpr const char* kFile = "/gameData/spawn/global_spawn_settings.set";

    GlobalSpawnProgramsDB();
    ~GlobalSpawnProgramsDB() override;

    // The programs of the file; a missing file leaves the database as it is
    // (empty at start) after the console line.
    void Load();
    // The programs into the file, which is replaced only by a complete new
    // one; false, reported, when that failed.
    bool Store() const;
    // At a mission store outside game mode: Store.
    void HandleEvent(eEvent& event) override;
};

}  // namespace Game
