// What two entity flags do when they change: "no_group_mesh" gives the
// skeleton its group-mesh state (and, in an editor, every entity of the same
// raw id the same value; a structure gives it to the pieces in its places),
// "temporary_uid" passes the value to the entities linked below.
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_placer.h"
#include "scene/entity/entity_structure.h"
#include "scene/entity/internal/entity_flag_callbacks.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_state.h"

namespace xEntity::xInternal {
namespace {

// Set while a value is passed on to other entities, so that they do not
// pass it on again.
bool propagatingNoGroupMesh = false;

class ePropagation {
public:
    ePropagation() { propagatingNoGroupMesh = true; }
    ~ePropagation() { propagatingNoGroupMesh = false; }
    ePropagation(const ePropagation&) = delete;
    ePropagation& operator=(const ePropagation&) = delete;
};

}  // namespace

void OnNoGroupMesh(eEntity* entity, bool value)
{
    if (!entity)
        return;
    if (auto* skeleton = entity->Skeleton())
        xBone::UpdateGroupMesh(skeleton, xFlags::GroupMeshState(value));
    // One guard for both roads: an entity reached by either passes nothing
    // on, so a piece that is itself a structure holding this one, or a
    // piece of the same raw id, ends the walk.
    if (propagatingNoGroupMesh)
        return;
    const ePropagation guard;
    if (xScene::state.InEditor() && xScene::eScene::the) {
        // A copy: a callback may change the scene's list.
        const xScene::eScene::eEntities entities = xScene::eScene::the->Entities();
        for (eEntity* other : entities)
            if (other != entity && other->RawId() == entity->RawId())
                other->Flag(xFlags::no_group_mesh, value);
    }
    if (IsStructure(entity)) {
        std::vector<eEntity*> pieces;
        for (const xLinkage::ePlace& place : Placer(entity)->Places())
            if (eEntity* occupant = place.Occupant(); occupant && GetStructureBone(occupant))
                pieces.push_back(occupant);
        for (eEntity* piece : pieces)
            piece->Flag(xFlags::no_group_mesh, value);
    }
}

void OnTemporaryUid(eEntity* entity, bool value)
{
    if (!entity)
        return;
    // Each downlink passes it on to its own in its callback.
    const std::vector<eEntity*> downlinks = Linker(entity)->Downlinks();
    for (eEntity* downlink : downlinks)
        downlink->Flag(xFlags::temporary_uid, value);
}

}  // namespace xEntity::xInternal
