// The selection's markers: a ring around each picked entity and a line
// along its facing, on the entity layer.
#include "app/selection_entity.h"

#include <algorithm>

#include "base/color.h"
#include "render/draw/shape.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_flags.h"

namespace xSceneControl {

void eSelectionEntity::Paint()
{
    if (updateRequested_)
        Update();
    const xRender::xLine::eLiner liner(xRender::L_ENTITY, true);
    for (const auto& link : *this) {
        const xEntity::eEntity* entity = link.Get();
        if (!entity)
            continue;
        const Vec3 centre = entity->Position() + Vec3(0, 0, 0.25f);
        const bool able = entity->IsActor() && entity->Flag(xEntity::xFlags::able_select);
        const float radius = able ? xEntity::Radius(entity) : std::max(xEntity::Radius(entity), 1.f);
        const eRGBAColor& colour = able ? xColors::WHITE : xColors::CYAN;
        xRender::eShape().Circle(radius).Color(colour).Draw(liner, Matrix34(Matrix34::ID.Rotation(), centre));
        liner.Add(centre, centre + Vec3(entity->Forward()).Scale(2 * radius), colour);
    }
}

}  // namespace xSceneControl
