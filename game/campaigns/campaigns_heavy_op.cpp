// The heavy-operations switch.
#include "game/campaigns/campaigns_heavy_op.h"

namespace Game {

bool vhHeavyOpAllowed = true;

bool IsHeavyOpAllowed() { return vhHeavyOpAllowed; }

}  // namespace Game
