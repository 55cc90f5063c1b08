// The entity vector that forgets deleted entities.
#include "game/buildings/buildings_entity_smart_vector.h"

#include <algorithm>

#include "scene/entity/entity.h"

namespace Utility {

EntitySmartVector::EntitySmartVector() { SetHandler(xEntity::EVENT_DELETING); }

EntitySmartVector::EntitySmartVector(const EntitySmartVector& other) : eEventable(other), entities(other.entities)
{
    SetHandler(xEntity::EVENT_DELETING);
}

EntitySmartVector& EntitySmartVector::operator=(const EntitySmartVector& other)
{
    entities = other.entities;
    return *this;
}

EntitySmartVector::~EntitySmartVector() = default;

void EntitySmartVector::HandleEvent(eEvent& event)
{
    if (event != xEntity::EVENT_DELETING)
        return;
    const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    const xEntity::eEntity* gone = data ? data->entity : nullptr;
    if (!gone)
        return;
    for (xEntity::eEntity*& entry : entities)
        if (entry == gone)
            entry = nullptr;
}

void EntitySmartVector::Compact() { std::erase(entities, nullptr); }

}  // namespace Utility
