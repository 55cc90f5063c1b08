// The z-clip fade of structures: the settings, the opacity of an entity
// and the paint hook that applies it.
#include "scene/entity/entity_zclip.h"

#include <algorithm>
#include <cmath>

#include "base/hr_time.h"
#include "base/scheduler.h"
#include "base/set.h"
#include "geometry/box.h"
#include "render/context/camera.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_placer.h"
#include "scene/entity/entity_structure.h"
#include "scene/entity/internal/entity_linker_chain.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_paint.h"
#include "scene/view/view_render_info.h"

namespace xEntity {
namespace {

xSet::eSet<bool> hideZNearClip("r_hideZNearClip", true);
xSet::eSet<float> zNearClipOpacity("r_zNearClipOpacity", 0.25f);
xSet::eSet<int> zNearClipHide("r_zNearClipHide", 1);

constexpr float kFull = 255.0f;

const xGeometry::eBox3* ViewBox(const eEntity* entity)
{
    const eSkeleton* skeleton = entity ? entity->Skeleton() : nullptr;
    return skeleton ? &skeleton->ViewVolume() : nullptr;
}

void Add(xGeometry::eBox3& box, const xGeometry::eBox3& other)
{
    box.min = Vec3(std::min(box.min.x, other.min.x), std::min(box.min.y, other.min.y), std::min(box.min.z, other.min.z));
    box.max = Vec3(std::max(box.max.x, other.max.x), std::max(box.max.y, other.max.y), std::max(box.max.z, other.max.z));
}

// Whether the box lies wholly on the visible side of the near plane; false
// for a result that is not a number.
bool BeyondNearPlane(const xGeometry::eBox3& box)
{
    if (!xRender::cameraPerspective)
        return true;
    const auto& plane = xRender::cameraPerspective->Frustum().planes[xGeometry::eFrustum::eNear];
    const Vec3 half = (box.max - box.min).Scale(0.5f);
    const float reach = std::fabs(half.x * plane.normal.x) + std::fabs(half.y * plane.normal.y) +
                        std::fabs(half.z * plane.normal.z);
    return plane.Distance(box.Center()) + reach < 0;
}

uint64_t FrameTime()
{
    const eScheduler* scheduler = eScheduler::GM_Find();
    return scheduler ? uint64_t(eHRTimeImpl::TimeToTick(scheduler->Tick())) : 0;
}

// Applies the fade to the override alpha of every painted entity.
struct eZClipPaint : xScene::ePaintEntity {
    void Paint(eEntity* entity) override
    {
        if (hideZNearClip)
            xView::ri_override.color.a = uint8_t(float(xView::ri_override.color.a) * ZClipOpacity(entity));
    }
} zclipPaint;

}  // namespace

eZClipVisibility::~eZClipVisibility() = default;

void eZClipVisibility::MakeInstance(const eResource* source, unsigned long)
{
    if (const auto* from = dynamic_cast<const eZClipVisibility*>(source)) {
        lastUpdate = from->lastUpdate;
        opacity = from->opacity;
    }
}

int ZClipStep(float elapsed)
{
    const int duration = zNearClipHide;
    // A duration of 0 has no pace: the fade is done at once.
    const float step = duration == 0 ? kFull : elapsed * kFull / float(duration);
    if (!(step < kFull))
        return int(kFull);
    return step < 1.0f ? 1 : int(step);
}

float ZClipOpacity(const eEntity* entity)
{
    if (!entity)
        return 1.0f;
    // The structure: the first up the links that has pieces, else the top;
    // a paint finds it once a frame for a whole chain of links.
    const xScene::eScene* scene = xScene::eScene::the;
    const eEntity* structure =
        xInternal::eLinkChain::FirstUp(entity, StructureHasPieces, scene ? scene->PaintingFrame() : 0);
    if (!structure->Flag(xFlags::zclip_visibility))
        return 1.0f;
    xGeometry::eBox3 box{};
    bool boxed = false;
    if (StructureHasPieces(structure))
        for (const xLinkage::ePlace& place : Placer(structure)->Places()) {
            const eEntity* occupant = place.Occupant();
            const xGeometry::eBox3* own = GetStructureBone(occupant) ? ViewBox(occupant) : nullptr;
            if (!own)
                continue;
            if (boxed)
                Add(box, *own);
            else
                box = *own;
            boxed = true;
        }
    if (!boxed) {
        const xGeometry::eBox3* own = ViewBox(structure);
        if (!own)
            return 1.0f;
        box = *own;
    }
    const bool clear = BeyondNearPlane(box);
    auto* fade = static_cast<eZClipVisibility*>(structure->Properties()->E_Get(eZClipVisibility::ir_info.id));
    if (!fade) {
        fade = new eZClipVisibility;
        const_cast<eEntity*>(structure)->CreateProperties()->E_Add(fade);
    }
    const uint64_t now = FrameTime();
    if (fade->lastUpdate != now) {
        const float elapsed = eHRTimeImpl::ToSecond(int64_t(now - fade->lastUpdate));
        const int step = ZClipStep(elapsed);
        const int lowest = int(kFull * zNearClipOpacity);
        fade->opacity = clear ? uint8_t(std::min(fade->opacity + step, 255))
                              : uint8_t(std::max(int(fade->opacity) - step, std::clamp(lowest, 0, 255)));
        fade->lastUpdate = now;
    }
    return float(fade->opacity) * 0.003921569f;
}

}  // namespace xEntity
