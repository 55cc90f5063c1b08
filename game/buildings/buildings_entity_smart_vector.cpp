// The entity vector that forgets deleted entities.
#include "game/buildings/buildings_entity_smart_vector.h"

#include <algorithm>

#include "game/utility/utility_describe.h"
#include "scene/entity/entity.h"

namespace Utility {

EntitySmartVector::EntitySmartVector() { SetHandler(xEntity::EVENT_DELETING); }

// The clean mark and wake_ are not taken over: they start at false and null, so the copy's first
// RemoveNewNulls scans the entries.
EntitySmartVector::EntitySmartVector(const EntitySmartVector& other)
    : eEventable(other), entities(other.entities)
{
    SetHandler(xEntity::EVENT_DELETING);
}

EntitySmartVector& EntitySmartVector::operator=(const EntitySmartVector& other)
{
    entities = other.entities;
    // Assigning three entries over three can reuse the same array, so address and size alone would
    // not show that nulls came in.
    clean_ = false;
    return *this;
}

EntitySmartVector::~EntitySmartVector() = default;

void EntitySmartVector::HandleEvent(eEvent& event)
{
    if (event != xEntity::EVENT_DELETING)
        return;
    const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    xEntity::eEntity* gone = data ? data->entity : nullptr;
    // A null gone must not be searched for, since it would match an entry nulled earlier.
    auto first = gone ? std::find(entities.begin(), entities.end(), gone) : entities.end();
    if (first == entities.end())
        return;
    // Called while the entry still holds the pointer, so the hook can find it in the list.
    OnEntityRemoved(gone);
    // The hook may have changed the list: look again.
    std::replace(entities.begin(), entities.end(), gone, static_cast<xEntity::eEntity*>(nullptr));
    // Nulling in place changes neither array nor size; only this flag makes RemoveNewNulls look
    // again.
    clean_ = false;
    if (wake_)
        SetQuantNotify(wake_, true);
}

void EntitySmartVector::OnEntityRemoved(xEntity::eEntity*) {}

void EntitySmartVector::RemoveNulls()
{
    // Owners may put nulls in themselves: always look.
    std::erase(entities, nullptr);
}

void EntitySmartVector::RemoveNullsAndKeep()
{
    RemoveNulls();
    cleanArray_ = entities.data();
    cleanSize_ = entities.size();
    clean_ = true;
}

}  // namespace Utility
