// Making an attached extender anew in its own slot.
#include "scene/entity/entity_recreate.h"

#include <memory>

#include "base/string.h"
#include "base/text.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_raw.h"

namespace xEntity {
namespace {

// The slot behind the last extender that the entity's prototype or a model
// gave it: those of its prototype's names, and those made from a model.
size_t BehindTheLastGiven(const eEntity* entity, const eExtender* made)
{
    const eEntity* own = entity->RawId().Entity();
    const eExtenders* prototype = own ? own->Extenders() : nullptr;
    const std::vector<eExtender*>& attached = entity->Extenders()->Attached();
    size_t behind = 0;
    for (size_t slot = 0; slot < attached.size(); ++slot) {
        const eExtender* extender = attached[slot];
        if (extender && extender != made &&
            (extender->FromModel() || (prototype && prototype->Find(extender->Name()))))
            behind = slot + 1;
    }
    return behind;
}

}  // namespace

eExtender* Recreate(eEntity* entity, const char* name)
{
    if (!entity || !name)
        return nullptr;
    string lower = name;
    AsciiLower(&lower);
    const string base = lower.substr(0, lower.find('.'));
    eExtender* attached = nullptr;
    if (const eExtenders* table = entity->Extenders())
        for (eExtender* extender : table->Attached())
            if (extender && EqualNoCase(extender->Name(), base)) {
                attached = extender;
                break;
            }
    if (!attached)
        return entity->ExtenderCreate(lower.c_str());
    std::unique_ptr<eExtender> made(eExtender::Create(lower.c_str()));
    if (!made) {
        entity->Extenders()->Remove(attached);
        return nullptr;
    }
    // The table owns it from here on, also when the owner's notice fails.
    eExtender* placed = made.release();
    entity->Extenders()->Substitute(attached, placed);
    placed->SetOwner(entity);
    if (entity->Spawned())
        placed->UpdateQuantUse();
    return placed;
}

eExtender* RecreateFrom(eEntity* entity, const eEntity* model, const char* name)
{
    if (!entity || !name)
        return nullptr;
    const eExtender* original = model ? model->ExtenderFind(name) : nullptr;
    if (!original) {
        if (eExtender* own = entity->ExtenderFind(name))
            entity->Extenders()->Remove(own);
        return nullptr;
    }
    const bool attached = entity->ExtenderFind(original->Name()) != nullptr;
    eExtender* made = Recreate(entity, original->FullName());
    if (!made)
        return nullptr;
    made->FromModel(true);
    if (!attached) {
        const size_t slot = BehindTheLastGiven(entity, made);
        if (slot < entity->Extenders()->Attached().size())
            entity->Extenders()->Move(made, slot);
    }
    made->MakeInstance(original, 0);
    eNotify ownerSet(NOTIFY_OWNER_SET);
    made->OnNotify(ownerSet);
    return made;
}

const eExtenders* ModelExtenders(const eEntity* entity)
{
    // Without a skeleton source of its own the origin is the raw id itself.
    if (!entity || &entity->SkeletonOrigin() == &entity->RawId() || entity->SkeletonOrigin() == entity->RawId())
        return nullptr;
    const eEntity* model = entity->SkeletonOrigin().Entity();
    return model && model != entity ? model->Extenders() : nullptr;
}

}  // namespace xEntity
