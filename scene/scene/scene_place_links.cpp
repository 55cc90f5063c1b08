// Links and tags in the scene's files: entity ids and paths read and
// written, paths resolved through the placers, pending tags applied.
#include <algorithm>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_linking.h"
#include "scene/entity/entity_placer.h"
#include "scene/entity/entity_tags.h"
#include "scene/scene/internal/scene_place_links.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"

namespace xScene::xInternal {
namespace {

// Turns links and tags between file text and live entities. A path is a root id followed by place
// names, outermost first: WritePath climbs from an entity towards a root and reverses the names it
// gathered, ReadPath collects them in file order, and Resolve walks them down through the
// occupants of each placer. ResolveLink and ApplyTags need the root and the occupants on the way
// to exist already, so tags that find no entity yet stay pending for a later call.
constexpr xDebug::eWhere kLinkFailed{"scene_serialize", 161};
constexpr xDebug::eWhere kTagsLeft{"scene_serialize", 224};

using xEntity::eEntity;
using xEntity::xLinkage::ePlacer;
using xEntity::xLinkage::ePlaceId;

// The name of the place the entity occupies in its parent's placer.
eTag PlaceInParent(const eEntity* entity, const eEntity* parent)
{
    const ePlacer* placer = xEntity::Placer(parent);
    const ePlaceId id = placer->GetPlaceBySlotId(entity->Id().Get());
    return id.Valid() ? (*placer)[id].name : eTag();
}

// The index of the named place, when the placer has one.
bool PlaceIndex(const eEntity* entity, const eTag& name, int& index)
{
    const ePlacer* placer = xEntity::Placer(entity);
    const ePlaceId id = placer->GetPlaceByName(name);
    // A valid id may still lie past the placer's places, so the size is checked too; on failure
    // index is left untouched.
    if (!id.Valid() || size_t(id.Get()) >= placer->Places().size())
        return false;
    index = id.Get();
    return true;
}

// The entity of the id, which was remapped when it was read.
eEntity* Lookup(xEntity::eEntityId id)
{
    const eScene* scene = eScene::the;
    return scene ? scene->FindEntity(id) : nullptr;
}


}  // namespace

xEntity::eEntityId ReadId(xIo::xSdl::eReader& reader)
{
    xEntity::eEntityId id(static_cast<unsigned short>(reader.GetInt()));
    ObjectIdValidate(id);
    return id;
}

void WriteId(xIo::xSdl::eWriter& writer, xEntity::eEntityId id)
{
    writer << xIo::xSdl::hex << static_cast<unsigned short>(id.Get());
}

eLinkPath ReadPath(xIo::xSdl::eReader& reader)
{
    eLinkPath path;
    // No opening block means a bare id, the short form WritePath uses when it gathers no names.
    if (!reader.Start()) {
        path.root = ReadId(reader);
        return path;
    }
    reader.GetToken(xIo::xSdl::lexBlockStart);
    path.root = ReadId(reader);
    while (reader.Test(xIo::xSdl::lexString))
        path.places.emplace_back(reader.GetString());
    reader.GetToken(xIo::xSdl::lexBlockEnd);
    return path;
}

void WritePath(xIo::xSdl::eWriter& writer, const eEntity* entity, bool forceFirst)
{
    std::vector<eTag> names;
    const eEntity* current = entity;
    for (bool first = true;; first = false) {
        const eEntity* parent = Parent(current);
        // The climb ends at an entity without a parent or at a stored one, whose id can stand as
        // the root. forceFirst takes one step up even from a stored entity, because a link needs
        // the parent and the place. For a stored child in place "a" of a stored parent, true gives
        // the parent's id and "a", false just the child's id.
        if (!parent || (current->Flag(xEntity::xFlags::stored) && !(first && forceFirst)))
            break;
        names.push_back(PlaceInParent(current, parent));
        current = parent;
    }
    if (names.empty()) {
        WriteId(writer, current->Id());
        return;
    }
    std::reverse(names.begin(), names.end());
    writer << xIo::xSdl::begb;
    WriteId(writer, current->Id());
    for (const eTag& name : names)
        writer << name.str();
    writer << xIo::xSdl::endb;
}

eEntity* Resolve(const eLinkPath& path, int* slot)
{
    eEntity* current = Lookup(path.root);
    // With a slot the last name is not walked, since it names the place to fill and not an
    // occupant. For places "a", "b" the walk takes one step and "b" is looked up in the occupant
    // of "a"; without a slot it takes both steps.
    const size_t walked = slot && !path.places.empty() ? path.places.size() - 1 : path.places.size();
    for (size_t i = 0; current && i < walked; ++i) {
        int index = 0;
        if (!PlaceIndex(current, path.places[i], index))
            return nullptr;
        // An empty place gives null here, which ends the loop and is returned as not found.
        current = (*xEntity::Placer(current))[ePlaceId(int16_t(index))].Occupant();
    }
    if (!current || !slot)
        return current;
    // A bare id names no place, so it cannot answer a caller that asks for a slot.
    if (path.places.empty() || !PlaceIndex(current, path.places.back(), *slot))
        return nullptr;
    return current;
}

void ResolveLink(const ePendingLink& link)
{
    eEntity* child = Lookup(link.child);
    if (!child) {
        xDebug::Warning(0, kLinkFailed, format("Link failed: no entity to link %04x") % int(link.child.Get()));
        return;
    }
    int slot = 0;
    // A parent or place that is not found leaves the child unlinked, without a warning.
    if (eEntity* parent = Resolve(link.parent, &slot))
        LinkToPlace(child, parent, slot);
}

void ApplyTags(std::vector<ePendingTags>& pending, bool final)
{
    std::vector<ePendingTags> left;
    for (ePendingTags& record : pending) {
        if (eEntity* entity = Resolve(record.entity, nullptr))
            xEntity::Tags(entity, record.tags);
        else
            left.push_back(std::move(record));
    }
    pending.swap(left);
    // Only the final call gives up: it drops the records still unresolved and warns once for all
    // of them.
    if (final && !pending.empty()) {
        pending.clear();
        xDebug::Warning(0, kTagsLeft, "Not all entities will get their tags");
    }
}

eEntity* Parent(const eEntity* entity) { return xEntity::Linked(entity) ? xEntity::Uplink(entity) : nullptr; }

int UplinkKind(const eEntity* entity) { return xEntity::UplinkType(entity); }

std::vector<eEntity*> Downlinks(const eEntity* entity) { return xEntity::Linker(entity)->Downlinks(); }

void LinkToPlace(eEntity* child, eEntity* parent, int slot)
{
    xEntity::LinkToPlace(child, parent, ePlaceId(int16_t(slot)));
}

void LinkTrailer(eEntity* parent, eEntity* child) { xEntity::LinkTrailer(parent, child, false); }

}  // namespace xScene::xInternal
