// The lair guards' one strategy and decision.
#include "game/ai/behaviours/behaviours_security_guard_monster_behaviour.h"

#include "game/ai/tasks/tasks_patrol_task.h"

namespace Game::AI {

SecurityGuardMonsterBehaviour::SecurityGuardMonsterBehaviour() { AddTask(kEveryday, new PatrolTask); }

void SecurityGuardMonsterBehaviour::OnWorkMotive(const char*) { StartTask(FindTask(kEveryday, PatrolTask::kId)); }

}  // namespace Game::AI
