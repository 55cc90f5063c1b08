// Out-of-line destructors of the AI's parameter, record and manager bases.
#include "game/ai/ai_safety_params.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_target_manager.h"

namespace Game::AI {

StaticParams::~StaticParams() = default;
DynamicParams::~DynamicParams() = default;
ExitCondition::~ExitCondition() = default;
BreakCondition::~BreakCondition() = default;
Success::~Success() = default;
TargetManager::~TargetManager() = default;

}  // namespace Game::AI
