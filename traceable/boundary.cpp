// Outline points of the placed shapes.
#include "geometry/synced_math.h"
#include "traceable/box.h"
#include "traceable/cylinder.h"
#include "traceable/internal/local.h"

namespace xTraceable {

using namespace xInternal;

void eBox::GetBoundaryPoints(const eTransform& at, std::vector<Vec3>& out) const
{
    const Matrix34& m = at.world;
    const Vec3 u = m.AxisX() * (2 * ext.x);
    const Vec3 v = m.AxisY() * (2 * ext.y);
    const Vec3 w = m.AxisZ() * (2 * ext.z);
    // The corner at the low end of all three axes: (-1, -2, -3) for half sizes 1, 2, 3 at the
    // origin, unturned and unscaled. The other corners add whole edges to it.
    const Vec3 c0 = m.Position() - (u + v + w) * 0.5f;
    for (const Vec3& corner : {c0, c0 + u, c0 + u + v, c0 + v, c0 + v + w, c0 + w, c0 + w + u, c0 + u + v + w})
        out.push_back(corner);
}

void eCylinder::GetBoundaryPoints(const eTransform& at, std::vector<Vec3>& out) const
{
    // Ten rim pairs, bottom then top, from 9 × 36° down to 0.
    constexpr float step = 0.62831855f;
    // Twenty points are appended and what out already holds is kept. They lie on the rims, so flat
    // sides between them run up to about 5% of the radius inside the round surface.
    for (int i = 9; i >= 0; --i) {
        const float angle = float(i) * step;
        const float x = radius * xMath::Cos(angle), y = radius * xMath::Sin(angle);
        out.push_back(PointToWorld(at, Vec3(x, y, -halfHeight)));
        out.push_back(PointToWorld(at, Vec3(x, y, halfHeight)));
    }
}

}  // namespace xTraceable
