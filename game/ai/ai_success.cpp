// Out-of-line destructors of the success records that orders make.
#include "game/ai/ai_success.h"

namespace Game::AI {

TargetPathSuccess::~TargetPathSuccess() = default;
ProtectEntitySuccess::~ProtectEntitySuccess() = default;
GoSafetyBuildingSuccess::~GoSafetyBuildingSuccess() = default;
RepairBuildingSuccess::~RepairBuildingSuccess() = default;

}  // namespace Game::AI
