// The target record's destructor, defined once.
#include "game/ai/tasks/tasks_target_path_success.h"

namespace Game::AI {

TargetPathSuccess::~TargetPathSuccess() = default;

}  // namespace Game::AI
