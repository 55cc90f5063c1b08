// Sending notifications to an entity's extenders.
#include "scene/entity/entity_notify.h"

#include "rix/param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify_codes.h"

namespace xEntity {
namespace {

// One reflection sub-level per extender, named by it and filled by it.
void Reflect(eExtender& extender, eNotify&)
{
    if (xRix::SublevelBegin(extender.Name())) {
        extender.RIX_Handle();
        xRix::SublevelEnd();
    }
}

void Dispatch(const eEntity* entity, eNotify& notify, eExtenders::eAction action)
{
    if (entity && entity->Extenders())
        entity->Extenders()->Dispatch(notify, action);
}

}  // namespace

void eNotify::Send(const eEntity* entity)
{
    if (entity && entity->Extenders())
        entity->Extenders()->Dispatch(*this);
}

void NC_Rix::Walk(const eEntity* entity)
{
    Prepare();
    Dispatch(entity, *this, &Reflect);
}

}  // namespace xEntity
