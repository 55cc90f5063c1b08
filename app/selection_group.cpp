// The group owner of an entity, through the fast id of its member extender.
#include "app/selection_group.h"

#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"

namespace xSceneControl {

int eGroupMember::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

xEntity::eEntity* GroupOwner(const xEntity::eEntity* entity)
{
    const xEntity::eExtenders* table = entity ? entity->Extenders() : nullptr;
    const xEntity::eExtender* found = table ? table->FindFast(eGroupMember::FastId()) : nullptr;
    return found ? static_cast<const eGroupMember*>(found)->GroupOwner() : nullptr;
}

}  // namespace xSceneControl
