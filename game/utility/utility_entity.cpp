// Entity utilities: deletion at once, spawns at a bone, links and copies.
#include "game/utility/utility_entity.h"

#include "geometry/matrix34.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linking.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene.h"

namespace Utility {
namespace {

// The owner's children linked with the uplink type, as they stand now.
std::vector<xEntity::eEntity*> Children(const xEntity::eEntity* owner, int uplinkType)
{
    // A copy rather than the live list, because callers unlink the children while they loop, which
    // changes the owner's downlinks.
    std::vector<xEntity::eEntity*> found;
    if (!owner)
        return found;
    for (xEntity::eEntity* child : xEntity::Linker(owner)->Downlinks())
        if (xEntity::Linker(child)->UplinkType() == uplinkType)
            found.push_back(child);
    return found;
}

// Always unlinks; the other flags build on each other. Without remove the child stays in the scene
// and both destroy and moveAway are ignored.
void Unlink(xEntity::eEntity* child, bool remove, bool destroy, bool moveAway)
{
    xEntity::Linker(child)->Unlink();
    if (!remove)
        return;
    if (moveAway) {
        // Keeps the child's orientation and changes only its position. This comes after the
        // unlinking, so the child is placed as an entity without a parent.
        const Matrix34 away(child->Orientation(), Vec3(0, 0, 500));
        child->SetPlacementMatrix(away, nullptr);
    }
    xEntity::Delete(child, xEntity::DM_PLAIN);
    if (destroy) {
        // The scene has to drop the child before Destroy, or it would still hold an entity that is
        // already destroyed.
        if (xScene::eScene::the)
            xScene::eScene::the->RemoveNow(child);
        child->Destroy();
    }
}

}  // namespace

void DeleteEntityNow(xEntity::eEntity* entity)
{
    if (!entity)
        return;
    // Whatever deletion draws at random comes from the standard generator, so the synced sequence
    // does not advance. The swap spans Destroy as well, and the saved generator must be put back
    // on every path that gets past this line.
    xRnd::eRandomizer* saved = xRnd::randomizer;
    xRnd::randomizer = &xRnd::std;
    xEntity::Delete(entity, xEntity::DM_PLAIN);
    if (xScene::eScene::the)
        xScene::eScene::the->RemoveNow(entity);
    entity->Destroy();
    xRnd::randomizer = saved;
}

xEntity::eEntity* SpawnLinkedEntity(xEntity::eEntity* owner, const eTag& bone, const xEntity::xRaw::eId& raw,
                                    int uplinkType, bool neutralManager, bool quantOff)
{
    if (!owner || !owner->Skeleton())
        return nullptr;
    // The bone is looked up before anything is spawned, so a failure here leaves no stray entity
    // behind.
    xBone::eBone* at = owner->Skeleton()->Find(bone);
    if (!at)
        return nullptr;
    xEntity::eSpawn spawn(raw);
    spawn.Direction(at, xEntity::eSpawn::D_FIXED)
        .Manager(neutralManager ? xScene::MT_NEUTRAL : static_cast<xScene::eManagerType>(owner->Manager()));
    // Holds back the spawn step inside DoSpawn; it is made up for below by the explicit Spawn
    // call.
    if (quantOff)
        spawn.DisableSpawn();
    xEntity::eEntity* entity = spawn.DoSpawn();
    if (!entity)
        return nullptr;
    entity->Flag(xEntity::xFlags::storeable, false);
    if (quantOff) {
        // Set before Spawn, so the entity is already marked as never quanted when it spawns. It is
        // linked to the bone only after that.
        entity->Quantable(xEntity::eEntity::eQ_Never);
        entity->Spawn();
    }
    {
        // The inner block ends the linking object's life before the entity is handed back.
        xEntity::eLinking link(static_cast<xEntity::eUplinkType>(uplinkType), entity, at);
    }
    return entity;
}

xEntity::eEntity* SpawnAttachedEntity(xEntity::eEntity* owner, const eTag& bone, const xEntity::xRaw::eId& raw,
                                      bool neutralManager, bool quantOff)
{
    return SpawnLinkedEntity(owner, bone, raw, 4, neutralManager, quantOff);
}

void UnlinkEntity(xEntity::eEntity* entity)
{
    // An entity without a linker extender was never linked, so it is left untouched.
    if (entity && entity->ExtenderFind(xEntity::eLinker::FastId()))
        xEntity::Linker(entity)->Unlink();
}

bool HasLinkedEntity(const xEntity::eEntity* owner, int uplinkType, const xEntity::xRaw::eId& raw)
{
    for (const xEntity::eEntity* child : Children(owner, uplinkType))
        if (child->RawId() == raw)
            return true;
    return false;
}

void CollectLinks(const xEntity::eEntity* owner, int uplinkType, std::vector<xEntity::eLinker*>& links)
{
    // The vector is not cleared first, so calls for several uplink types can gather into one list.
    for (const xEntity::eEntity* child : Children(owner, uplinkType))
        links.push_back(xEntity::Linker(child));
}

void UnlinkChildren(xEntity::eEntity* owner, int uplinkType, bool remove, bool destroy)
{
    // The children are not moved away here, unlike in the variants by name and by raw id.
    for (xEntity::eEntity* child : Children(owner, uplinkType))
        Unlink(child, remove, destroy, false);
}

void UnlinkChildrenByName(xEntity::eEntity* owner, int uplinkType, const char* name, bool remove, bool destroy)
{
    // A null name is compared as the empty one, so it picks the unnamed children, not all of them.
    for (xEntity::eEntity* child : Children(owner, uplinkType))
        if (xEntity::Name(child) == (name ? name : ""))
            Unlink(child, remove, destroy, true);
}

void UnlinkChildrenByRawId(xEntity::eEntity* owner, int uplinkType, const xEntity::xRaw::eId& raw, bool remove,
                           bool destroy)
{
    for (xEntity::eEntity* child : Children(owner, uplinkType))
        if (child->RawId() == raw)
            Unlink(child, remove, destroy, true);
}

void CopyExtender(xEntity::eEntity* target, const xEntity::eEntity* source, const char* name)
{
    if (!target || !source || !name)
        return;
    const xEntity::eExtender* original = source->ExtenderFind(name);
    if (!original)
        return;
    // The old extender goes before the new one is created, so the target does not carry two of the
    // same name.
    if (xEntity::eExtender* old = target->ExtenderFind(name))
        target->Extenders()->Remove(old);
    xEntity::eExtender* copy = target->ExtenderCreate(name);
    if (!copy)
        return;
    // The copy takes over the source's data first and is notified second, so its handler for the
    // owner sees the copied state.
    copy->MakeInstance(original, 0);
    xEntity::eNotify ownerSet(xEntity::NOTIFY_OWNER_SET);
    copy->OnNotify(ownerSet);
}

bool MatchesRawId(const xEntity::xRaw::eId& raw, const xEntity::eEntity* entity)
{
    // An invalid raw id accepts even a null entity; with a valid one, null is refused.
    return !raw.Valid() || (entity && raw == entity->RawId());
}

}  // namespace Utility
