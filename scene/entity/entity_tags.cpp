// Entity tags, the scene's tagged entities and the queries over them.
#include "scene/entity/entity_tags.h"

#include <algorithm>

#include "loombase/tag_list.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace xEntity {
namespace {

// The cast relies on the property being looked up by this class's own id.
eEntityTags* PropertyOf(const eEntity* entity)
{
    return entity ? static_cast<eEntityTags*>(entity->Properties()->E_Get(eEntityTags::ir_info.id)) : nullptr;
}

// Walks the scene's list, not all entities, and collects matches into a separate vector, so a
// caller may retag entities while going through the result. Without the scene extender the result
// is empty.
template <class Match>
std::vector<eEntity*> Select(Match match)
{
    std::vector<eEntity*> found;
    if (const eTaggedEntities* tagged = eTaggedEntities::SE_Find())
        for (eEntity* entity : tagged->Entities())
            if (match(Tags(entity)))
                found.push_back(entity);
    return found;
}

}  // namespace

eEntityTags::~eEntityTags() = default;

// Fills only the property; the scene's list of tagged entities is not touched here.
void eEntityTags::Load(xIo::xSdl::eReader& reader) { ::Load(reader, tags, nullptr); }

void eEntityTags::Store(xIo::xSdl::eWriter& writer, const eResource* base) const
{
    ::Store(writer, tags, base ? &static_cast<const eEntityTags*>(base)->tags : nullptr);
}

void eEntityTags::MakeInstance(const eResource* source, unsigned long) { tags = static_cast<const eEntityTags*>(source)->tags; }

eResource* eEntityTags::NewObject(unsigned long) const { return new eEntityTags; }

eTaggedEntities::~eTaggedEntities() { Destroy(); }

void eTaggedEntities::Destroy()
{
    // The list is emptied before the entities are let go, so nothing is still listed while Loose
    // runs, and the destructor's call after an earlier Destroy finds nothing to do.
    std::vector<eEntity*> entities;
    entities.swap(entities_);
    for (eEntity* entity : entities)
        entity->Loose(this);
}

// The duplicate test also keeps the registration single: one Catch per listed entity, matched by
// the one Loose in Remove or Destroy.
void eTaggedEntities::Add(eEntity* entity)
{
    if (std::find(entities_.begin(), entities_.end(), entity) != entities_.end())
        return;
    entities_.push_back(entity);
    entity->Catch(xDelivery::SIGNAL_DESTROYED, this);
}

void eTaggedEntities::Remove(eEntity* entity)
{
    const auto found = std::find(entities_.begin(), entities_.end(), entity);
    if (found == entities_.end())
        return;
    entities_.erase(found);
    entity->Loose(this);
}

void eTaggedEntities::HandleSignal(const xDelivery::eInfo& info)
{
    const auto found = std::find_if(entities_.begin(), entities_.end(), [&](eEntity* entity) {
        // The signal names its sender by the eSender base, so the entity is converted to that base
        // before the addresses are compared.
        return static_cast<xDelivery::eSender*>(entity) == info.sender;
    });
    // The entity drops the receiver itself once it is gone.
    if (found != entities_.end())
        entities_.erase(found);
}

// The reference points into the property itself. It changes with the next Tags call on the entity
// and dangles once an empty list deletes the property, so copy it before changing tags.
const std::vector<eTag>& Tags(const eEntity* entity)
{
    const eEntityTags* property = PropertyOf(entity);
    return property ? property->tags : xTags::ZERO;
}

bool Tagged(const eEntity* entity, const eTag& tag)
{
    const std::vector<eTag>& tags = Tags(entity);
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// The one place where the property and the scene's list change together; Tagged goes through it as
// well. An empty list for an entity without the property changes nothing but still sends the
// notification.
void Tags(eEntity* entity, const std::vector<eTag>& tags)
{
    if (!entity)
        return;
    // Outside a scene there is no list; the property still changes.
    eTaggedEntities* tagged = eTaggedEntities::Get();
    eEntityTags* property = PropertyOf(entity);
    if (!tags.empty()) {
        if (!property) {
            property = new eEntityTags;
            entity->CreateProperties()->E_Add(property);
        }
        // Also an entity whose tags came from its file is listed now.
        if (tagged)
            tagged->Add(entity);
        property->tags = tags;
    } else if (property) {
        property->Delete(entity);
        if (tagged)
            tagged->Remove(entity);
    }
    NC_UpdateModifiers().Send(entity);
}

void Tagged(eEntity* entity, const eTag& tag, bool on)
{
    if (!entity || tag.empty())
        return;
    // A copy, because the setter overwrites or deletes the list the reference points into.
    // Removing "a" from {a, b} stores {b}; removing "b" next passes an empty list, which deletes
    // the property.
    std::vector<eTag> tags = Tags(entity);
    const auto found = std::find(tags.begin(), tags.end(), tag);
    if (on && found == tags.end())
        tags.push_back(tag);
    else if (!on && found != tags.end())
        tags.erase(found);
    // Called even when the tag was already as wanted, so the notification goes out in that case
    // too.
    Tags(entity, tags);
}

// Tags already in out are kept, so calls can accumulate into one list.
void GetAllTags(std::vector<eTag>& out)
{
    if (const eTaggedEntities* tagged = eTaggedEntities::SE_Find())
        for (const eEntity* entity : tagged->Entities())
            xTags::Set(out, Tags(entity));
}

std::vector<eEntity*> GetEntitiesByTag(const eTag& tag)
{
    return Select([&](const std::vector<eTag>& tags) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); });
}

std::vector<eEntity*> GetEntitiesByTags(const std::vector<eTag>& tags)
{
    // The entity's own tags come first and the wanted ones second; swapped, the test would ask
    // whether the entity holds nothing beyond the wanted tags.
    return Select([&](const std::vector<eTag>& held) { return xTags::Has(held, tags); });
}

}  // namespace xEntity
