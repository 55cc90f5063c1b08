#pragma once
// A named spawn program: its data and its id, the name by which spawners
// and their executors find it in a collection. Executors hold soft links to
// it, which become null when the program goes.
//
//     Game::SpawnProgram* raiders = collection.Find("raiders");
//     eSoftLink<Game::SpawnProgram> link = raiders;
#include "game/game_api.h"
#include "game/spawn/spawn_program_data.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"

namespace Game {

class GAME_API SpawnProgram : public SpawnProgramData, public eSoftLinkable {
public:
    SpawnProgram() = default;
    explicit SpawnProgram(const eTag& id) : id(id) {}
    ~SpawnProgram() override;

    const char* RIX_Name() const override { return "spawn_program"; }

    eTag id;
};

}  // namespace Game
