// The link state of any entity, read through its linker or the shared
// empty one.
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/internal/entity_linker_state.h"

namespace xEntity {
namespace {

bool OnUplinkChain(const eEntity* from, const eEntity* sought)
{
    for (const eEntity* e = Uplink(from); e; e = Uplink(e))
        if (e == sought)
            return true;
    return false;
}

}  // namespace

eLinker* Linker(const eEntity* entity)
{
    const eExtenders* table = entity ? entity->Extenders() : nullptr;
    if (eExtender* found = table ? table->FindFast(eLinker::FastId()) : nullptr)
        return static_cast<eLinker*>(found);
    if (!xInternal::emptyLinker)
        xInternal::emptyLinker = std::make_unique<eLinker>();
    return xInternal::emptyLinker.get();
}

bool Linked(const eEntity* entity) { return Linker(entity)->Linked(); }

eEntity* Uplink(const eEntity* entity) { return Linker(entity)->Uplink(); }

eUplinkType UplinkType(const eEntity* entity) { return Linker(entity)->UplinkType(); }

eEntity* GetSuitableLinked(const eEntity* entity)
{
    const eEntity* e = entity;
    while (e) {
        const eUplinkType type = UplinkType(e);
        if (type == UT_NONE || type == UT_SUITABLE)
            break;
        e = Uplink(e);
    }
    return const_cast<eEntity*>(e);
}

bool LinkedTogether(const eEntity* a, const eEntity* b)
{
    if (!a || !b)
        return false;
    return OnUplinkChain(a, b) || OnUplinkChain(b, a);
}

namespace xInternal {

eLinker* LinkerMade(eEntity* entity)
{
    const eExtenders* table = entity->Extenders();
    if (eExtender* found = table ? table->FindFast(eLinker::FastId()) : nullptr)
        return static_cast<eLinker*>(found);
    entity->ExtenderCreate("linker");
    table = entity->Extenders();
    eExtender* made = table ? table->FindFast(eLinker::FastId()) : nullptr;
    return static_cast<eLinker*>(made);
}

}  // namespace xInternal
}  // namespace xEntity
