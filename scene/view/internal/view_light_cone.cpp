// The box of a spot light's cone.
#include "scene/view/internal/view_light_cone.h"

#include <cmath>
#include <utility>

#include "scene/entity/internal/entity_physics_vec.h"

namespace xView::xInternal {
namespace {

using Physics::xInternal::Dot;
using Physics::xInternal::Mul;

constexpr float kTiny = 1e-10f;
constexpr float kQuarterTurn = 1.5707964f;

// The cone's farthest point along d: the rim point of d inside the cone,
// the apex when d points away from it, else the point of the base circle
// that leans towards d.
Vec3 Support(const Vec3& p, const Vec3& a, float r, float h, const Vec3& d)
{
    const float along = Dot(a, d);
    const float theta = std::acos(std::fmax(-1.0f, std::fmin(1.0f, along)));
    if (theta < h)
        return p + Mul(d, r);
    if (theta > h + kQuarterTurn)
        return p;
    Vec3 q = d - Mul(a, along);
    Vec3 side = Mul(Vec3::K, r * std::sin(h));
    if (q.Norm2() > kTiny) {
        q.Unify();
        side = Mul(q, r * std::sin(h));
    }
    return p + Mul(a, r * std::cos(h)) + side;
}

}  // namespace

xGeometry::eBox3 ConeBox(const Vec3& p, const Vec3& direction, float r, float h)
{
    Vec3 a = Vec3::K;
    if (direction.Norm2() > kTiny)
        a = Mul(direction, 1.0f / direction.Norm());
    const Vec3 axes[3] = {Vec3::I, Vec3::J, Vec3::K};
    xGeometry::eBox3 box;
    for (int i = 0; i < 3; ++i) {
        const Vec3& e = axes[i];
        float low = Dot(e, Support(p, a, r, h, -e));
        float high = Dot(e, Support(p, a, r, h, e));
        if (low > high)
            std::swap(low, high);
        box.min.V()[i] = low;
        box.max.V()[i] = high;
    }
    return box;
}

}  // namespace xView::xInternal
