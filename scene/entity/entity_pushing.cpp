// The pushing property: the per-quant sum and where an entity keeps it.
#include "scene/entity/entity_pushing.h"

#include "loombase/quant.h"
#include "scene/entity/entity.h"

namespace xEntity {

void ePushing::Update()
{
    if (quant_ == eQuantImpl::current)
        return;
    quant_ = eQuantImpl::current;
    mass_ = 0;
}

void ePushing::MakeInstance(const eResource* source, unsigned long)
{
    if (const auto* other = dynamic_cast<const ePushing*>(source)) {
        mass_ = other->mass_;
        quant_ = other->quant_;
    }
}

ePushing* ePushing::Find(const eEntity* entity)
{
    return entity ? static_cast<ePushing*>(entity->Properties()->E_Get(ir_info.id)) : nullptr;
}

ePushing* ePushing::Get(const eEntity* entity)
{
    // Answers for every entity without the property; its mass stays 0, as
    // nothing adds to it.
    static ePushing none;
    ePushing* own = Find(entity);
    return own ? own : &none;
}

ePushing* ePushing::Create(eEntity* entity)
{
    if (ePushing* own = Find(entity))
        return own;
    auto* made = static_cast<ePushing*>(eProperty::E_Create(ir_info.name));
    entity->CreateProperties()->E_Add(made);
    return made;
}

}  // namespace xEntity
