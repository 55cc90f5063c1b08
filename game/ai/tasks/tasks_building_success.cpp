// The building record's destructor, defined once.
#include "game/ai/tasks/tasks_building_success.h"

namespace Game::AI {

BuildingSuccess::~BuildingSuccess() = default;

}  // namespace Game::AI
