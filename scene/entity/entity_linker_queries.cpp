// The link state of any entity, read through its linker or the shared
// empty one.
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/internal/entity_linker_chain.h"
#include "scene/entity/internal/entity_linker_state.h"

namespace xEntity {

// Finds an entity's linker in its extender table, and gives one shared linker for a null entity, a
// missing table or a missing linker, so the one-line queries need no null check. The suitable and
// together queries use the places kept by the link chain instead. LinkerMade is the one that adds
// a linker to an entity.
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
    return entity ? xInternal::eLinkChain::Place(entity).suitable : nullptr;
}

bool LinkedTogether(const eEntity* a, const eEntity* b)
{
    // Which of the two hangs on the other is not known, so both directions are tried. Two entities
    // on separate branches of one tree give false, and so does an entity with itself.
    return xInternal::eLinkChain::Above(b, a) || xInternal::eLinkChain::Above(a, b);
}

namespace xInternal {

eLinker* LinkerMade(eEntity* entity)
{
    const eExtenders* table = entity->Extenders();
    if (eExtender* found = table ? table->FindFast(eLinker::FastId()) : nullptr)
        return static_cast<eLinker*>(found);
    entity->ExtenderCreate("linker");
    // Read again, since an entity without a table may have got one from the creation.
    table = entity->Extenders();
    eExtender* made = table ? table->FindFast(eLinker::FastId()) : nullptr;
    return static_cast<eLinker*>(made);
}

}  // namespace xInternal
}  // namespace xEntity
