// The entity vector that forgets deleted entities.
#include "game/buildings/buildings_entity_smart_vector.h"

#include <algorithm>

#include "game/utility/utility_describe.h"
#include "scene/entity/entity.h"

namespace Utility {

EntitySmartVector::EntitySmartVector() { SetHandler(xEntity::EVENT_DELETING); }

EntitySmartVector::EntitySmartVector(const EntitySmartVector& other)
    : eEventable(other), entities(other.entities), nulled_(other.nulled_)
{
    SetHandler(xEntity::EVENT_DELETING);
}

EntitySmartVector& EntitySmartVector::operator=(const EntitySmartVector& other)
{
    entities = other.entities;
    nulled_ = other.nulled_;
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
        if (entry == gone) {
            entry = nullptr;
            nulled_ = true;
        }
    if (nulled_ && wake_)
        SetQuantNotify(wake_, true);
}

void EntitySmartVector::Compact()
{
    if (!nulled_)
        return;
    std::erase(entities, nullptr);
    nulled_ = false;
}

}  // namespace Utility
