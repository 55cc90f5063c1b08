// Painting one entity: its opacity, the paint hooks, its level of detail and
// lights, then its skeleton's views under the overrides set for it.
#include <cmath>

#include "base/set.h"
#include "render/light/light_local.h"
#include "render/context/operation_id.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_opacity.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_paint.h"
#include "scene/view/view_lod.h"
#include "scene/view/view_render_info.h"

namespace xScene {

namespace {

// Whether an entity's views draw with the local lights chosen for it; on.
xSet::eSet<bool> allowMultipleLights("r_allowMultipleLights", true);

// An opacity this close to 0 draws nothing.
constexpr float kInvisible = 1e-5f;
constexpr uint8_t kOpaque = 255;

uint8_t Alpha(float opacity)
{
    const float alpha = opacity * float(kOpaque);
    if (!(alpha > 0))
        return 0;
    return alpha >= float(kOpaque) ? kOpaque : static_cast<uint8_t>(alpha);
}

// The overrides of one entity's paint and its light selection; everything
// back to the outside values when the paint ends, however it ends.
class eEntityPaint {
public:
    eEntityPaint() = default;
    eEntityPaint(const eEntityPaint&) = delete;
    eEntityPaint& operator=(const eEntityPaint&) = delete;
    ~eEntityPaint()
    {
        if (lights_)
            lights_->Release();
        xRender::xLight::effectives = nullptr;
        xView::currentLOD = nullptr;
        xView::ri_override = xView::eRenderInfo();
    }

    // A selection of its own, released at the end.
    xRender::xLight::eEffectives* Lights()
    {
        lights_ = new xRender::xLight::eEffectives;
        return lights_;
    }

private:
    xRender::xLight::eEffectives* lights_ = nullptr;
};

}  // namespace

void eScene::Paint(xEntity::eEntity* entity)
{
    xEntity::NC_UpdateVisibility(nullptr).Send(entity);
    const float opacity = xEntity::xOpacity::Get(xEntity::GetSuitableLinked(entity));
    if (std::fabs(opacity) < kInvisible)
        return;

    eEntityPaint paint;
    xView::currentLOD = nullptr;
    xView::ri_override = xView::eRenderInfo();
    xView::ri_override.color = eRGBAColor(255, 255, 255, Alpha(opacity));
    ePaintEntity::PaintAll(entity);
    xView::eRenderInfo& info = xView::ri_override;
    if (info.color.a == 0)
        return;
    if (info.color.a != kOpaque && info.layer == xRender::L_NONE)
        info.layer = xRender::L_ALPHAZWRITE;
    if (!xView::currentLOD) {
        const xView::xLod::eInfo* level = xView::xLod::GetInfo(entity);
        if (level && (level->flags & xView::xLod::LF_OFF))
            return;
        xView::currentLOD = level;
    }
    xEntity::NC_Paint().Send(entity);

    eSkeleton* skeleton = entity->Skeleton();
    xRender::xLight::eEffectives* lights = paint.Lights();
    if (skeleton && entity != xLand::Entity()) {
        const xGeometry::eBox3& box = skeleton->ViewVolume();
        // The entity reaches into the haze at the world's edge.
        if (TouchesWorldBound(box))
            info.flags |= xView::RI_SPRITE_PASS;
        xRender::xLight::MostEffective(box, lights, -1);
    }
    if (allowMultipleLights)
        xRender::xLight::effectives = lights;
    if (skeleton)
        skeleton->Render();
}

}  // namespace xScene
