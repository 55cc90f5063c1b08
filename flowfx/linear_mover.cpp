// The linear mover extender.
#include "flowfx/linear_mover.h"

#include <cmath>

#include "base/color.h"
#include "loombase/quant.h"
#include "render/context/operation_id.h"
#include "render/draw/line.h"
#include "render/draw/shape.h"
#include "rix/serve_param.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace xEntity {

// Carries the owner's skeleton root round a horizontal circle centred on the entity's position.
// Quant and spawn notifications both lead to Move, which places the root and then advances the
// stored angle. Paint leads to Draw, which shows a white circle of the same radius.
void eLinearMover::RIX_Handle()
{
    eExtender::RIX_Handle();
    xRix::Param("speed", speed);
    xRix::Param("radius", radius);
}

void eLinearMover::OnNotify(eNotify&)
{
    if (Notify<NC_Quant>())
        Move();
    else if (Notify<NC_Rix>()) {
    } else if (Notify<NC_Spawn>())
        Move();
    else if (Notify<NC_Paint>())
        Draw();
}

void eLinearMover::Move()
{
    eEntity* entity = Owner();
    const float x = radius * std::cos(angle), y = radius * std::sin(angle);
    // The offset above used the old angle, so the first placement is at (radius, 0). Advancing
    // before the skeleton check keeps the phase running while there is nothing to move.
    angle += speed * eQuantImpl::delta;
    if (!entity || !entity->Skeleton())
        return;
    xBone::eBone& root = *entity->Skeleton();
    Matrix34 world = root.MatrixWorld();
    const Vec3& at = entity->Position();
    world.Position() = Vec3(at.x + x, at.y + y, at.z);
    root.MatrixWorld(world);
}

void eLinearMover::Draw() const
{
    const eEntity* entity = Owner();
    if (!entity)
        return;
    const xRender::xLine::eLiner liner(xRender::L_INFO, false);
    xRender::eShape().Circle(radius).Color(xColors::WHITE).Draw(liner, Matrix34(entity->Orientation(), entity->Position()));
}

}  // namespace xEntity
