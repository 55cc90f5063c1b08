// Properties and property sets.
#include "scene/entity/entity_property.h"

#include "scene/entity/entity.h"

namespace xEntity {

eProperty::~eProperty() = default;

bool eProperty::Stores(const eResource*) const { return true; }

eProperty* eProperty::E_Copy() const { return static_cast<eProperty*>(GetInstance_(1)); }

void eProperty::Delete(eEntity* entity)
{
    // The empty set is shared between entities, so an entity that never made its own set has
    // nothing to delete here.
    if (entity && entity->Properties() != eProperties::Empty())
        entity->Properties()->E_Delete(E_Id());
}

eProperties::~eProperties() = default;

eProperties* eProperties::Empty()
{
    // One object per process: Delete compares against its address.
    static eProperties empty;
    return &empty;
}

}  // namespace xEntity
