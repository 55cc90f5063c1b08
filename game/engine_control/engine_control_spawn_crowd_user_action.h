#pragma once
// The console's crowd spawn as a player's command: a number of entities of
// one raw, of one kingdom, around the ground point under the cursor at the
// moment the command was given; applied through ApplyUserAction on every
// machine alike.
//
//     xConsole::SpawnCrowdUserAction action("Units\\Peasant", "north", 5);   // at the cursor's ground point
//     Game::ApplyUserAction(action);
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "geometry/vec3.h"

namespace xConsole {

class GAME_API SpawnCrowdUserAction : public Game::UserAction {
public:
    // Texts empty, the rest zero until Load.
    SpawnCrowdUserAction() = default;
    // The position is the world point under the GUI mouse now.
    SpawnCrowdUserAction(const string& raw, const string& kingdom, int32_t count);

    // Spawns the crowd: an unknown kingdom ("Kingdom <name> not exist.") is
    // checked before the count ("Count value must be positive."), both mode
    // 3. A crowd of more than one takes two draws 0 ... 2499 per member for
    // its offset; each member stands on the land.
    void Execute() override;
    const char* GetClassName() const override { return "SpawnCrowdUserAction"; }
    // raw, kingdom, count, x, y, without names; z is neither written nor
    // read.
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    string raw;
    string kingdom;
    Vec3 position{0.0f, 0.0f, 0.0f};
    int32_t count = 0;
};

}  // namespace xConsole
