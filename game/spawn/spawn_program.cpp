// A named spawn program.
#include "game/spawn/spawn_program.h"

namespace Game {

SpawnProgram::~SpawnProgram() = default;

}  // namespace Game
