// "Unit artefact": what its modifier does to one entity.
#include "game/triggerssystem/commands/commands_unit_artefact.h"

#include "game/inventoryitems/inventoryitems_inventory.h"

namespace Game::TriggerSystem {

const char* SC_UnitArtefact::IR_Id() const { return info.key; }

void ArtefactModifier::ApplyTo(xEntity::eEntity* entity) const
{
    if (!entity)
        return;
    if (mode == kModeAdd)
        VhInventory::AddItemByName(item.str(), entity);
    else if (mode == kModeRemove)
        VhInventory::RemoveItemByName(item.str(), entity);
}

}  // namespace Game::TriggerSystem
