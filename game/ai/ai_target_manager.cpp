// The target managers' settings, with their start-up defaults.
#include "game/ai/ai_target_manager.h"

namespace Game::AI {

int32_t TargetManager::maxHeroLevel = 20;
float TargetManager::statueAllure = 1.2f;
float TargetManager::castingTaskTotalAllure = 50.0f;

}  // namespace Game::AI
