// Oriented rectangles: corners and transforms.
#include "geometry/matrix34.h"
#include "geometry/obb2.h"

namespace xGeometry {

void eObb2::GetVertices(Vec2* out) const
{
    const Vec2 a = axis, b = Across();
    // Centre (0, 0), axis (1, 0) and extent (2, 1) give B = (0, −1) and the corners (2, −1), (2,
    // 1), (−2, 1), (−2, −1): counter-clockwise.
    out[0].SetDisplaceTUV(center, a, extent.x, b, extent.y);
    out[1].SetDisplaceTUV(center, a, extent.x, b, -extent.y);
    out[2].SetDisplaceTUV(center, a, -extent.x, b, -extent.y);
    out[3].SetDisplaceTUV(center, a, -extent.x, b, extent.y);
}

void Xform(eObb2& box, const Matrix34& m)
{
    const Vec3 center = m.Xform(Vec3(box.center));
    Vec2 along = m.Xform(Vec3(Vec2(box.center).DisplaceU(box.axis, box.extent.x))).V2() - center.V2();
    const Vec2 across = m.Xform(Vec3(Vec2(box.center).DisplaceU(box.Across(), box.extent.y))).V2() - center.V2();
    // Written only after along and across are taken, since both start from the old centre, axis
    // and extent.
    box.center = center.V2();
    box.extent.x = along.Unify(1);  // (1, 0) and 0 when degenerate
    box.axis = along;
    // Only the length of across is kept; its direction is again derived from the axis.
    box.extent.y = across.Norm();
}

}  // namespace xGeometry
