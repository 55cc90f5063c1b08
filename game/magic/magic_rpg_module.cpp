// The RPG module's look-up and the perks that entering a building ends.
#include "game/magic/magic_rpg_module.h"

#include "game/extenders/extenders_extender.h"

namespace Game {

EffectorParamsAccess::~EffectorParamsAccess() = default;

int RPGModule::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

RPGModule* RPGModule::Get(const xEntity::eEntity* entity) { return Extender<RPGModule>(entity); }

void RPGModule::EndInBuildingEffects()
{
    std::erase_if(appliedPerks, [](const AppliedPerk& perk) { return perk.isInBuildingTerminated; });
}

}  // namespace Game
