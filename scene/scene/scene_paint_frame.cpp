// One frame of the scene's paint: the extenders prepare, the view pyramid
// gives what the camera, the water reflection and the shadow map need, each
// entity is painted once into the union of its targets, then the extenders
// paint and the batched meshes and sprites are drawn.
#include <algorithm>
#include <functional>

#include "render/context/camera.h"
#include "render/mesh/group_mesh.h"
#include "render/effect/haze.h"
#include "render/effect/occlusion.h"
#include "render/context/paint_targets.h"
#include "render/device/render_device.h"
#include "render/light/shadow.h"
#include "render/sprite/sprite_collections.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/land/land_queries.h"
#include "scene/scene/internal/scene_paint_search.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_fog.h"
#include "scene/scene/scene_paint_select.h"
#include "scene/spatial/spatial_view_pyramid.h"

namespace xScene {

namespace {

using xInternal::ePaintEntry;

// Kept from frame to frame: emptied, never freed.
xInternal::ePaintLists lists;

// The targets of the drawing that follows, for the render library and, when
// they change, for the device.
void Targets(uint32_t targets)
{
    if (targets == xRender::paintTargets)
        return;
    xRender::paintTargets = targets;
    if (xRender::dev)
        xRender::dev->SetPaintTargets(targets);
}

// Outside painting the targets are 0, also when a paint is cut short.
struct eTargetsReset {
    eTargetsReset() = default;
    eTargetsReset(const eTargetsReset&) = delete;
    eTargetsReset& operator=(const eTargetsReset&) = delete;
    ~eTargetsReset() { Targets(0); }
};

void Append(const xSpatial::xView::eItems& items, uint32_t targets)
{
    for (const xSpatial::xView::eItem& item : items)
        lists.paint.push_back({item, targets});
}

// By render id; the skeleton tells apart items that share one, so that the
// entries of one item always end up side by side.
bool Before(const ePaintEntry& a, const ePaintEntry& b)
{
    const eSkeleton::eRenderId ra = a.item.Skeleton()->RenderId(), rb = b.item.Skeleton()->RenderId();
    if (ra != rb)
        return ra < rb;
    return std::less<const eSkeleton*>()(a.item.Skeleton(), b.item.Skeleton());
}

}  // namespace

void eScene::Paint()
{
    // The frame's number holds until the paint ends, however it ends.
    paintedFrames_ = paintedFrames_ == UINT32_MAX ? 1 : paintedFrames_ + 1;
    struct eFrameEnd {
        uint32_t& frame;
        ~eFrameEnd() { frame = 0; }
    } frameEnd{paintingFrame_};
    paintingFrame_ = paintedFrames_;
    xEntity::eEntity* land = xLand::Entity();
    eSkeleton* landSkeleton = land ? land->Skeleton() : nullptr;
    extenders_->PaintPrepare();
    if (xRender::haze.Enable())
        xRender::haze.Update();
    xRender::xOcclusion::Checkup();

    lists.found.clear();
    lists.reflectors.clear();
    lists.reflected.clear();
    lists.shadows.clear();
    lists.paint.clear();
    const eTargetsReset reset;
    if (xSpatial::xView::ePyramid* pyramid = xSpatial::xView::ePyramid::Find()) {
        pyramid->ProcessChanged(false);
        pyramid->Find(lists.found,
                      eViewVolumeSelector<xGeometry::eFrustum>(xRender::cameraPerspective->Frustum(), true));
        if (landSkeleton)
            lists.found.emplace_back(landSkeleton);
        Append(lists.found, xRender::PT_SCENE);
        if (land && xInternal::ReflectionSearch(*pyramid, lists, landSkeleton))
            Append(lists.reflected, xRender::PT_REFLECTION);
        if (land && xRender::xShadow::type > 0) {
            xInternal::ShadowSearch(*pyramid, lists, landSkeleton);
            Append(lists.shadows, xRender::PT_SHADOW);
        }
    }
    std::sort(lists.paint.begin(), lists.paint.end(), Before);

    eSkeleton::rendered = 0;
    eSkeleton::rendered_by_instance = 0;
    for (size_t first = 0; first < lists.paint.size();) {
        const eSkeleton* skeleton = lists.paint[first].item.Skeleton();
        uint32_t targets = 0;
        size_t next = first;
        for (; next < lists.paint.size() && lists.paint[next].item.Skeleton() == skeleton; ++next)
            targets |= lists.paint[next].targets;
        xEntity::eEntity* entity = lists.paint[first].item.Entity();
        first = next;
        if (!entity || !entity->Visible() || !VisibleByUser(entity))
            continue;
        if (FogEnabled() && UsingFog(entity))
            targets |= xRender::PT_FOGOFWAR;
        Targets(targets);
        Paint(entity);
    }

    Targets(0);
    extenders_->Paint();
    xRender::xGroupMesh::Paint();
    xRender::xSprite::CollectionsPaint();
}

}  // namespace xScene
