// An entity taking the skeleton of another prototype ("skeletonsrc"): the
// looks change, the volumes and zone areas become the prototype's, and the
// pose, the texture variants and the group mesh carry over. What the switch
// takes away for its time (the land patch, the place among the polygon
// extractors, the volumes' owner) comes back on every way out, also when a
// step reports an error.
#include <memory>
#include <utility>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/bounding_object.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_of.h"
#include "scene/entity/entity_material.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/entity_zones.h"
#include "scene/land/land_patch_kinds.h"
#include "scene/scene/scene.h"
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

// A step that must run before the switch ends: Now() runs it in its place
// among the steps; when an error leaves the switch before that, the end of
// the scope runs it. An error of its own while the first one unwinds is
// dropped, so that the first one is the one told.
template <class Step>
class eOnEveryWayOut {
public:
    explicit eOnEveryWayOut(Step step) : step_(std::move(step)) {}
    eOnEveryWayOut(const eOnEveryWayOut&) = delete;
    eOnEveryWayOut& operator=(const eOnEveryWayOut&) = delete;
    ~eOnEveryWayOut()
    {
        if (done_)
            return;
        try {
            step_();
        } catch (...) {
        }
    }
    void Now()
    {
        done_ = true;
        step_();
    }

private:
    Step step_;
    bool done_ = false;
};

// Whether the entity stands among the scene's polygon extractors for its
// skeleton: a spawned entity whose skeleton gives polygons.
bool ExtractsPolygons(const eEntity* entity, const eSkeleton* skeleton)
{
    return skeleton && skeleton->PolyExtractionTarget() && entity->Spawned() && xScene::eScene::the;
}

// The entity among the polygon extractors once, when its skeleton gives
// polygons; the registration never holds an entity twice.
void RegisterExtractor(eEntity* entity)
{
    if (!ExtractsPolygons(entity, entity->Skeleton()))
        return;
    xScene::eScene::the->RegisterPolygonExtractor(entity, false);
    xScene::eScene::the->RegisterPolygonExtractor(entity, true);
}

// The volumes become instances of the prototype's, detached from the entity
// while they are made and attached again on every way out. A copy with no
// default material, or only the materials' dummy, keeps the one the
// volumes had.
void TakeVolumes(eEntity* entity, const eEntity* prototype)
{
    const eVolumes* source = Volumes(prototype);
    if (!source || source->Dummy())
        return;
    eVolumes* volumes = Volumes(entity);
    if (volumes->Dummy())
        volumes = static_cast<eVolumes*>(entity->ExtenderCreate("volumes"));
    const eMaterial* before = volumes->DefaultMaterial();
    volumes->Clear();
    volumes->SetOwner(nullptr);
    eOnEveryWayOut attach([volumes, entity] { volumes->SetOwner(entity); });
    volumes->MakeInstance(source, 0);
    const eMaterial* brought = volumes->DefaultMaterial();
    if ((!brought || brought == eMaterialTable::Dummy()) && brought != before) {
        volumes->DefaultMaterial(before);
        volumes->OnDefaultMaterial();
    }
    attach.Now();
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
    // sprites under it go; it comes back at the end unless it is on by then.
    eLandExtender* patch = static_cast<eLandExtender*>(entity->ExtenderFind(eLandExtender::FastId()));
    const bool patchTakenOut = patch && patch->On() && patch->InTerritory();
    eOnEveryWayOut patchBack([patch, patchTakenOut] {
        if (patchTakenOut && !patch->On())
            patch->On(true);
    });
    if (patchTakenOut) {
        patch->On(false);
        const xGeometry::eBoundingTemplate<xGeometry::eObb2> area(patch->BoundaryArea());
        xScene::HideStaticSprites(&area);
    }
    if (ExtractsPolygons(entity, old))
        xScene::eScene::the->RegisterPolygonExtractor(entity, false);
    eOnEveryWayOut extractorBack([entity] { RegisterExtractor(entity); });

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
    extractorBack.Now();

    if (xScene::state.Ready())
        skeleton->LoadBitmaps();
    TakeVolumes(entity, prototype);
    NC_Skeleton(eSkeletonChanged(0)).Send(entity);
    if (eZones* zones = Zones(entity)) {
        zones->CopyAreas(Zones(prototype), entity->Spawned());
        zones->UpdateAreasObstacleId();
        zones->SendObstaclesChanged();
    }
    if (xScene::xLand::AppliedPath(entity))
        static_cast<xScene::xLand::eExtenderPatch*>(patch)->Patch();
    patchBack.Now();
    if (!entity->Flag(xFlags::no_group_mesh))
        xBone::UpdateGroupMesh(skeleton, kGroupMeshUpdate);
}

}  // namespace xEntity
