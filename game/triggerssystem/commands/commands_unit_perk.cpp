// "Unit perk": what its modifier does to one entity.
#include "game/triggerssystem/commands/commands_unit_perk.h"

#include "game/magic/magic_rpg_module.h"

namespace Game::TriggerSystem {

const char* SC_UnitPerk::IR_Id() const { return info.key; }

void PerkModifier::ApplyTo(xEntity::eEntity* entity) const
{
    RPGModule* module = entity ? RPGModule::Get(entity) : nullptr;
    if (!module)
        return;
    if (mode == kModeAdd)
        module->ApplyPerk(item, nullptr);
    else if (mode == kModeRemove)
        module->RemovePerk(item);
}

}  // namespace Game::TriggerSystem
