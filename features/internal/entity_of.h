#pragma once
// The entity a function is called on: an extender stands for its owner.
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"

namespace xFeatures {

inline xEntity::eEntity* EntityOf(xRix::eServer* server)
{
    if (auto* extender = dynamic_cast<xEntity::eExtender*>(server))
        return extender->Owner();
    return dynamic_cast<xEntity::eEntity*>(server);
}

}  // namespace xFeatures
