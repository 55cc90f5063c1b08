// A local light's reach drawn as lines: a point light's sphere, a spot's
// outer and inner cones.
#include "render/draw/line.h"
#include "render/light/light_local.h"

namespace xRender::xLight {

void eLight::DebugPaint(const xLine::eLiner& liner) const
{
    Matrix34 placement = Matrix34::ID;
    placement.Position() = desc.position;
    if (desc.type == LT_POINT) {
        DrawSphere(desc.radius, placement, xColors::YELLOW, liner);
    } else if (desc.type == LT_SPOT) {
        // The cones open along the placement's first axis: turned from x
        // onto the spot's direction by the shortest arc.
        placement.Rotation().SetRotateToVector(Vec3::I, desc.direction);
        DrawSector3d(desc.radius, desc.angle, placement, xColors::MAGENTA, liner);
        DrawSector3d(desc.radius, desc.angle0, placement, xColors::YELLOW, liner);
    }
}

}  // namespace xRender::xLight
