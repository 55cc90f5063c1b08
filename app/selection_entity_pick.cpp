// The selection's filter and its picks by a screen frame and by a click.
#include <algorithm>
#include <cmath>

#include "app/internal/frame_bounds.h"
#include "app/internal/pointer_set.h"
#include "app/selection_entity.h"
#include "app/selection_group.h"
#include "geometry/plane.h"
#include "geometry/primitives.h"
#include "geometry/ssv_distance.h"
#include "render/context/camera.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/land/land_patch_extender.h"
#include "scene/land/land_patch_kinds.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_entity_balls.h"
#include "scene/scene/scene_fog.h"
#include "scene/scene/scene_trace.h"

namespace xSceneControl {
namespace {

// The flag value of the click's trace: entities through their volumes.
constexpr uint32_t kClickTraceMode = 0x24;
// The frame's walk reaches entities spread over the heap: an entity is
// fetched some steps ahead, its extender table (whose address the entity
// holds) once the entity has come, and then the volumes' kept boundary
// points, one stage at a time, each once the one before has come. The steps
// are those of the entities reached, in their order.
void FetchAhead(const xScene::eScene::eEntities& entities, const std::vector<uint32_t>& reached, size_t k)
{
    constexpr size_t kEntity = 16, kTable = 12;
    // The volumes' stages, by distance: index, extender, points.
    constexpr size_t kStages[] = {9, 6, 3};
    const auto at = [&](size_t ahead) {
        return k + ahead < reached.size() ? entities[reached[k + ahead]] : nullptr;
    };
    if (const xEntity::eEntity* entity = at(kEntity))
        entity->SyncAhead(false);
    if (const xEntity::eEntity* entity = at(kTable))
        entity->SyncAhead(true);
    for (int stage = xEntity::VF_FAST_INDEX; stage <= xEntity::VF_BOUNDARY; ++stage)
        xEntity::FetchVolumesAhead(at(kStages[stage]), stage);
}

}  // namespace

bool eSelectionEntity::AllowSelect(xEntity::eEntity* entity, int flags) const
{
    if (!entity || !entity->Visible() || entity->Inactive())
        return false;
    // The state word's manager type first: in a large scene most entities
    // are refused there, before any extender is looked up.
    const uint8_t manager = entity->Manager();
    const bool managed = ((flags & SF_MANAGER_1) && manager == 1) || ((flags & SF_MANAGER_2) && manager == 2);
    if (!managed && !((flags & SF_MANAGER_0_VISIBLE) && manager == 0))
        return false;
    if (!(flags & SF_ANY_KIND)) {
        const bool hasLand = entity->ExtenderFind(xEntity::eLandExtender::FindId()) != nullptr;
        if (((flags & SF_LAND_EXTENDER) != 0) != hasLand)
            return false;
        // Only an entity with a land extender can have applied a path.
        if (entity == xScene::xLand::Entity() || (hasLand && xScene::xLand::AppliedPath(entity)))
            return false;
        if (entity->IsActor()) {
            const bool able = entity->Flag(xEntity::xFlags::able_select);
            if (able ? !(flags & SF_ABLE_ACTORS) : !(flags & SF_OTHER_ACTORS))
                return false;
        }
    }
    return managed || xScene::VisibleByUser(entity);
}

xEntity::eEntity* eSelectionEntity::Target(xEntity::eEntity* entity, int flags) const
{
    if (!(flags & SF_GROUP_OWNER))
        return entity;
    xEntity::eEntity* owner = GroupOwner(entity);
    if (!owner)
        return entity;
    return AllowSelect(owner, flags) ? owner : nullptr;
}

bool eSelectionEntity::SelectEntity(xEntity::eEntity* entity, bool select, int flags)
{
    xEntity::eEntity* target = Target(entity, flags);
    return target && Select(target, select);
}

void eSelectionEntity::GetListBy(eEntities& out, const xGeometry::eBoxGeneric<Vec3>& screenBox, int flags) const
{
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene)
        return;
    const xScene::eScene::eEntities& entities = scene->Entities();
    const xInternal::eFrameBounds bounds(xRender::cameraPerspective->XFormMatrix(), screenBox);
    // The kept balls first, read in one block: an entity whose fresh ball
    // lies outside the frame (no position or point of it can project into
    // it, and it hangs on nothing) is not reached at all.
    xScene::eEntityBalls& balls = scene->EntityBalls();
    balls.Follow(entities);
    std::vector<uint32_t> reached;
    for (size_t i = 0; i < balls.size(); ++i)
        if (!balls[i].fresh || !bounds.Outside(balls[i].ball))
            reached.push_back(uint32_t(i));
    for (size_t k = 0; k < reached.size(); ++k) {
        FetchAhead(entities, reached, k);
        const size_t i = reached[k];
        balls.Refresh(i);
        xEntity::eEntity* entity = entities[i];
        if (!AllowSelect(entity, flags))
            continue;
        if (xEntity::Linked(entity)) {
            entity = xEntity::GetSuitableLinked(entity);
            if (!AllowSelect(entity, flags))
                continue;
        }
        // Taken when its position or any boundary point lies in the box:
        // the position, at hand, is tried first.
        bool taken = bounds.Holds(entity->Position());
        if (!taken) {
            // The kept ball spares projecting the points of most entities
            // outside the frame.
            const xEntity::eVolumes* volumes = xEntity::Volumes(entity);
            if (bounds.Outside(volumes->BoundaryBall()))
                continue;
            const std::vector<Vec3>& points = volumes->BoundaryPoints();
            taken = std::any_of(points.begin(), points.end(), [&](const Vec3& point) { return bounds.Holds(point); });
        }
        if (taken)
            out.push_back(entity);
    }
}

void eSelectionEntity::SelectBy(const xGeometry::eBoxGeneric<Vec3>& screenBox, int flags)
{
    autoChange_ = false;
    eEntities list;
    GetListBy(list, screenBox, flags);
    // A frame may take thousands: what is selected is looked up in a set,
    // not by walking the links for each.
    xInternal::ePointerSet selected(size() + list.size());
    for (const auto& link : *this)
        selected.Insert(link.Get());
    for (xEntity::eEntity* listed : list) {
        xEntity::eEntity* entity = Target(listed, flags);
        if (!entity || !selected.Insert(entity))
            continue;
        emplace_back(entity);
        Subject(entity);
        OnSelect(true);
        Subject(nullptr);
    }
    autoChange_ = true;
    OnChanged();
    Update();
}

void eSelectionEntity::SelectBy(const Vec3& point, int flags)
{
    const xRender::eCamera& camera = *xRender::cameraPerspective;
    const Vec3 screen = camera.XFormMatrix().Xform(point);
    const Vec3 nearPoint = camera.UnxformMatrix().Xform(Vec3(screen.x, screen.y, 0));
    const Vec3 farPoint = camera.UnxformMatrix().Xform(Vec3(screen.x, screen.y, 1));

    xEntity::eEntity* target = nullptr;
    xScene::eTraceRayFilter filter;
    filter.mode = kClickTraceMode;
    const xScene::eTraceHits hits = xScene::TraceRay(nearPoint, farPoint, filter, nullptr);
    if (!hits.empty() && AllowSelect(hits.front().entity, flags))
        target = hits.front().entity;
    if (!target && xScene::eScene::the) {
        xGeometry::eLine3 line{nearPoint, farPoint - nearPoint};
        if (!(line.direction.Norm2() > 1e-10f))
            line.direction = Vec3::K;
        else
            line.direction.Unify(1);
        for (xEntity::eEntity* entity : xScene::eScene::the->Entities()) {
            if (!AllowSelect(entity, flags))
                continue;
            xGeometry::ePenetration3 distance;
            ::Intersecting(line, entity->Position(), distance);
            if (distance.depth < xEntity::Radius(entity)) {
                target = entity;
                break;
            }
        }
    }
    if (target)
        SelectEntity(target, !Selected(target), flags);
    Update();
}

}  // namespace xSceneControl
