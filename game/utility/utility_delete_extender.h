#pragma once
// Takes the extender of a class off an entity.
//
//     Utility::DeleteExtender<xEntity::eZones>(copy);   // nothing when it has none
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"

namespace Utility {

// The entity's extender of class T (found by its fast id) is removed and
// destroyed; nothing for a null entity or one without it.
template <class T>
void DeleteExtender(xEntity::eEntity* entity)
{
    xEntity::eExtender* extender = entity ? entity->ExtenderFind(T::FastId()) : nullptr;
    if (extender)
        entity->Extenders()->Remove(extender);
}

}  // namespace Utility
