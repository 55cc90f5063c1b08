// An entity taking the skeleton of another prototype ("skeletonsrc"): the
// looks change, the pose, the texture variants and the group mesh carry
// over.
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/bounding_object.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_of.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_raw.h"
#include "scene/land/land_patch_kinds.h"
#include "scene/scene/scene_static_sprites.h"
#include "scene/scene/scene_state.h"
#include "scene/view/view_texmod.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kNoPrototype{"entity_raw", __LINE__};
// The modes of xBone::UpdateGroupMesh used here.
constexpr int kGroupMeshUpdate = 1;
constexpr int kGroupMeshLeave = 2;

const char kVariantSuffix[] = "_x";

bool EndsWithVariant(const string& name)
{
    const size_t length = sizeof(kVariantSuffix) - 1;
    return name.size() >= length && name.compare(name.size() - length, length, kVariantSuffix) == 0;
}

// Binds each kept value whose texture has a "_x" twin among the modifier's
// textures to that twin, the last value first. names[i] is the name of
// values[i]'s texture, taken while the old textures still existed.
void BindToVariants(eTexModder& mods, xView::xTexMod::eValues& values, const strings& names)
{
    for (size_t i = values.size(); i-- > 0;) {
        if (!values[i].texture || EndsWithVariant(names[i]))
            continue;
        const string twin = names[i] + kVariantSuffix;
        for (const xView::xTexMod::eIds* texture : mods.Textures())
            if (texture->base == twin) {
                values[i].texture = texture;
                break;
            }
    }
}

}  // namespace

void SetSkeleton(eEntity* entity, const xRaw::eId& id, bool keepPose)
{
    const eEntity* prototype = id.Entity();
    if (!entity || !prototype) {
        xDebug::Warning(0, kNoPrototype, format("SetSkeleton() failed: entity '%1%'") % id.Text());
        return;
    }
    eSkeleton* old = entity->Skeleton();
    std::unique_ptr<eSkeleton> made(prototype->Skeleton()
                                        ? static_cast<eSkeleton*>(prototype->Skeleton()->GetInstance(0))
                                        : new eSkeleton);
    if (old) {
        made->MatrixBase(old->MatrixBase());
        if (keepPose) {
            const eEntity* own = entity->RawId().Entity();
            made->Sync(old, own ? own->Skeleton() : nullptr);
        }
    }
    // A patch in the land leaves it while the looks change, and the static
    // sprites under it go.
    eLandExtender* patch = static_cast<eLandExtender*>(entity->ExtenderFind(eLandExtender::FastId()));
    const bool patchTakenOut = patch && patch->On() && patch->InTerritory();
    if (patchTakenOut) {
        patch->On(false);
        const xGeometry::eBoundingTemplate<xGeometry::eObb2> area(patch->BoundaryArea());
        xScene::HideStaticSprites(&area);
    }
    // The scene's polygon extractors join in here once the scene object
    // keeps them.

    eTexModder* mods = Extender<eTexModder>(entity);
    xView::xTexMod::eValues values = mods->Multi();
    strings names;
    for (const xView::xTexMod::eValue& value : values)
        names.push_back(value.texture ? value.texture->base : string());
    if (old)
        xBone::UpdateGroupMesh(old, kGroupMeshLeave);
    eSkeleton* skeleton = made.get();
    entity->Skeleton(made.release(), id);
    BindToVariants(*mods, values, names);
    mods->Multi(values);

    if (xScene::state.Ready())
        skeleton->LoadBitmaps();
    NC_Skeleton(eSkeletonChanged(0)).Send(entity);
    if (xScene::xLand::AppliedPath(entity))
        static_cast<xScene::xLand::eExtenderPatch*>(patch)->Patch();
    if (patchTakenOut && !patch->On())
        patch->On(true);
    if (!entity->Flag(xFlags::no_group_mesh))
        xBone::UpdateGroupMesh(skeleton, kGroupMeshUpdate);
}

}  // namespace xEntity
