// The visible flag entities and their previews.
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_flag.h"
#include "game/diplomacy/diplomacy_flag_operations.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_entity.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_linking.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene_local_entities.h"

namespace Game::Flags {
namespace {

// The previews' descriptions: the flag's with "_multi".
xEntity::xRaw::eId PreviewOf(int32_t kind) { return xEntity::xRaw::eId((string(GetFlagKindName(kind)) + "_multi").c_str()); }
// Where flags hang on their target.
const char* const kHeadPoint = "head_fx_point";
// The link of an attached flag.
constexpr xEntity::eUplinkType kAttached = xEntity::eUplinkType(4);

// Callers test the kind here before GetFlagKindName is asked: 0 to kKinds - 1 pass, while -1 and
// kKinds itself fail and make them return null.
bool Known(int32_t kind) { return kind >= 0 && kind < kKinds; }

// The entity gets the kingdom's entry in its own view.
xEntity::eEntity* Shown(xEntity::eEntity* entity, const KingdomDescriptor& kingdom, int32_t kind)
{
    // An entity without a FlagView is still returned, just without the kingdom's entry.
    if (FlagView* view = FlagView::Get(entity))
        view->AddFlag(kingdom, kind);
    return entity;
}

// A preview shows, never quants, never is stored.
xEntity::eEntity* Preview(xEntity::eEntity* entity, const KingdomDescriptor& kingdom, int32_t kind)
{
    // Both preview spawners may hand over the null of a failed spawn, so it has to stop here
    // before the entity's settings are touched.
    if (!entity)
        return nullptr;
    entity->Quantable(xEntity::eEntity::eQ_Never);
    entity->Flag(xEntity::xFlags::storeable, false);
    return Shown(entity, kingdom, kind);
}

}  // namespace

Flag* FlagView::SpawnFlag(const KingdomDescriptor& kingdom, const Vec3& position, int32_t kind)
{
    if (!Known(kind))
        return nullptr;
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(GetFlagKindName(kind)))
                                   .Position(position)
                                   .Manager(xScene::MT_GAME)
                                   .DoSpawn();
    if (!entity)
        return nullptr;
    Shown(entity, kingdom, kind);
    // An entity without the EntityNationality extender stays as spawned; the flag is returned all
    // the same.
    if (auto* nation = Extender<EntityNationality>(entity))
        nation->SetNationality(kingdom);
    return GetFlag(entity);
}

Flag* FlagView::AttachFlag(const KingdomDescriptor& kingdom, xEntity::eEntity* target, int32_t kind)
{
    if (!target || !Known(kind))
        return nullptr;
    // When Find already answers for the target, nothing is spawned and neither the kingdom nor the
    // kind is used, so a repeated call adds no second entity.
    if (!Find(target))
        if (xEntity::eEntity* flag = Utility::SpawnAttachedEntity(target, eTag(kHeadPoint),
                                                                  xEntity::xRaw::eId(GetFlagKindName(kind)), false, false))
            Shown(flag, kingdom, kind);
    // Read from the target, not from the spawned entity, so one return serves a flag that was
    // there before, a new one and a failed spawn.
    return GetFlag(target);
}

xEntity::eEntity* FlagView::SpawnPreviewFlag(const KingdomDescriptor& kingdom, const Vec3& position, int32_t kind)
{
    if (!Known(kind))
        return nullptr;
    return Preview(xScene::SpawnLocal(xEntity::eSpawn(PreviewOf(kind)).Position(position)),
                   kingdom, kind);
}

xEntity::eEntity* FlagView::SpawnLinkedPreviewFlag(const KingdomDescriptor& kingdom, xEntity::eEntity* host,
                                                   int32_t kind)
{
    // Host, skeleton and bone may each be absent; a null at one step carries through to the test
    // of the bone.
    eSkeleton* skeleton = host ? host->Skeleton() : nullptr;
    xBone::eBone* bone = skeleton ? skeleton->Find(eTag(kHeadPoint)) : nullptr;
    // Tested before the spawn, so that a host without the head point leaves no loose preview in
    // the scene.
    if (!bone || !Known(kind))
        return nullptr;
    xEntity::eEntity* entity = xScene::SpawnLocal(
        xEntity::eSpawn(PreviewOf(kind)).Direction(bone, xEntity::eSpawn::D_FIXED));
    // A failed spawn skips the link, and Preview then turns it into a null result.
    if (entity) {
        xEntity::eLinking link(kAttached, entity, bone);
    }
    return Preview(entity, kingdom, kind);
}

}  // namespace Game::Flags
