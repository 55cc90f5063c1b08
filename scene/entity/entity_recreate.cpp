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
#include "scene/entity/internal/entity_raw_registry.h"

namespace xEntity {
namespace {

// The names of the entity's own prototype's extenders, in the order it was
// read with: the one its description keeps for a prototype re-skinned
// since, else its table's.
std::vector<const char*> OwnOrder(const eEntity* entity)
{
    std::vector<const char*> names;
    const xRaw::eDesc* desc = entity->RawId().Desc();
    if (desc && desc->readOrder) {
        for (const string& name : *desc->readOrder)
            names.push_back(name.c_str());
    } else if (const eEntity* own = entity->RawId().Entity(); own && own->Extenders()) {
        for (const eExtender* extender : own->Extenders()->Attached())
            if (extender)
                names.push_back(extender->Name());
    }
    return names;
}

// A prototype keeps the order it was read with before its first re-skin
// changes its table.
void KeepReadOrder(const eEntity* entity)
{
    xRaw::eDesc* desc = entity->Raw() ? xRaw::xInternal::Lookup(entity->RawId()) : nullptr;
    if (!desc || desc->prototype != entity || desc->readOrder)
        return;
    desc->readOrder.emplace();
    if (entity->Extenders())
        for (const eExtender* extender : entity->Extenders()->Attached())
            if (extender)
                desc->readOrder->push_back(extender->Name());
}

// The place of the name in the order, or none.
constexpr size_t kNone = static_cast<size_t>(-1);
size_t PlaceIn(const std::vector<const char*>& order, const char* name)
{
    for (size_t place = 0; place < order.size(); ++place)
        if (EqualNoCase(order[place], name))
            return place;
    return kNone;
}

// The slot that a load of the entity's stored form gives the extender made
// from the model, counted among the others: one of its own prototype's
// names stands behind those that come before it there; any other behind the
// last one that the prototype or a model gave, so that those made in the
// re-skin's order stand in that order, however many re-skins came before.
size_t SlotOfMade(const eEntity* entity, const eExtender* made)
{
    const std::vector<const char*> own = OwnOrder(entity);
    const size_t place = PlaceIn(own, made->Name());
    size_t behind = 0;
    size_t slot = 0;
    for (const eExtender* extender : entity->Extenders()->Attached()) {
        if (extender == made)
            continue;
        ++slot;
        if (!extender)
            continue;
        const size_t theirs = PlaceIn(own, extender->Name());
        const bool before = place != kNone ? theirs < place : theirs != kNone || extender->FromModel();
        if (before)
            behind = slot;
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
    KeepReadOrder(entity);
    const eExtender* original = model ? model->ExtenderFind(name) : nullptr;
    if (!original) {
        if (eExtender* own = entity->ExtenderFind(name))
            entity->Extenders()->Remove(own);
        return nullptr;
    }
    eExtender* made = Recreate(entity, original->FullName());
    if (!made)
        return nullptr;
    made->FromModel(true);
    entity->Extenders()->Move(made, SlotOfMade(entity, made));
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
