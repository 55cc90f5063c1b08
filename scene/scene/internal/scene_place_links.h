#pragma once
// What the scene's files keep of links and tags while a load runs, and the
// entity links they read and write. A link names an entity through a path:
// the id of an entity stored in the files and the names of the places from
// it down, one placer after the other.
#include <memory>
#include <vector>

#include "io/sdl_fwd.h"
#include "loombase/tag.h"
#include "scene/entity/entity_ids.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xScene::xInternal {

struct eLinkPath {
    xEntity::eEntityId root;
    std::vector<eTag> places;
};

// A child to hang into the place the path ends in.
struct ePendingLink {
    xEntity::eEntityId child;
    eLinkPath parent;
};

struct ePendingTags {
    std::vector<eTag> tags;
    eLinkPath entity;
};

// Links and tags read and not yet applied; Init empties both.
struct ePendingPlaces {
    std::vector<ePendingLink> links;
    std::vector<ePendingTags> tags;
};

// An entity id of a file: read as an integer and passed through the remap
// of this load; written in hexadecimal.
SCENE_LOCAL xEntity::eEntityId ReadId(xIo::xSdl::eReader& reader);
SCENE_LOCAL void WriteId(xIo::xSdl::eWriter& writer, xEntity::eEntityId id);

// A plain id, or a block of the root's id and place names.
SCENE_LOCAL eLinkPath ReadPath(xIo::xSdl::eReader& reader);
// The path of the entity: up through the parents while the entity met was
// not stored (and always one step when forceFirst is set).
SCENE_LOCAL void WritePath(xIo::xSdl::eWriter& writer, const xEntity::eEntity* entity, bool forceFirst);
// The entity the path ends in, or null. With slot, the last name names a
// place of that entity's placer instead, whose index goes to slot.
SCENE_LOCAL xEntity::eEntity* Resolve(const eLinkPath& path, int* slot);
// Hangs the child into the place its path names; a missing child is warned
// about, an unresolved path does nothing.
SCENE_LOCAL void ResolveLink(const ePendingLink& link);
// Gives the tags to the entities whose paths resolve and keeps the rest;
// finally the rest are warned about and dropped.
SCENE_LOCAL void ApplyTags(std::vector<ePendingTags>& pending, bool final);

// The links of an entity, as its linker keeps them. An entity without a
// linker has no parent and no downlinks. A link into a place goes through
// the placer (xEntity::LinkToPlace).
SCENE_LOCAL xEntity::eEntity* Parent(const xEntity::eEntity* entity);
// How the entity hangs in its parent: 2, 3 and 5 in a place, 4 and 6 keep
// their own position, 6 is a trailer; 0 without a parent.
SCENE_LOCAL int UplinkKind(const xEntity::eEntity* entity);
SCENE_LOCAL std::vector<xEntity::eEntity*> Downlinks(const xEntity::eEntity* entity);
SCENE_LOCAL void LinkToPlace(xEntity::eEntity* child, xEntity::eEntity* parent, int slot);
SCENE_LOCAL void LinkTrailer(xEntity::eEntity* parent, xEntity::eEntity* child);

}  // namespace xScene::xInternal
