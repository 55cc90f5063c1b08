// The planar socket's solver: aims within the plane of the aiming axis and Z.
#include <cmath>

#include "geometry/synced_math.h"
#include "scene/bone/bone_socket.h"
#include "scene/bone/internal/bone_ik_math.h"

namespace xBone {
namespace {

using xInternal::Dot;
using xInternal::UnitOrK;

// The pair (x turned about Z by -phi, z): a point of the plane drawn flat.
Vec3 Flat(const Vec3& v, float c, float s) { return Vec3(c * v.x + s * v.y, v.z, 0); }

Vec3 AlongPlane(const Vec3& v, const Vec3& n)
{
    const float k = Dot(n, v);
    return Vec3(v.x - n.x * k, v.y - n.y * k, v.z - n.z * k);
}

}  // namespace

eResource* ePlanarSocketBone::NewObject(unsigned long) const { return new ePlanarSocketBone; }

void ePlanarSocketBone::IK_Solve(eSocketValue& solution, const Matrix34& frameInverse, const Matrix34& chain,
                                 const xIk::eGoal& goal)
{
    if (goal.kind == xIk::eGoal::GK_DIRECTION) {
        solution = xInternal::KCarried(UnitOrK(chain.AxisX()), UnitOrK(xInternal::Turned(goal.vector, frameInverse)));
        return;
    }
    if (goal.kind != xIk::eGoal::GK_AIM) {
        eSocketBone::IK_Solve(solution, frameInverse, chain, goal);
        return;
    }
    solution = value_;
    Vec3 a = chain.AxisX();
    const Vec3& o = chain.Position();
    const Vec3 g = frameInverse.Xform(goal.vector);
    // An axis along Z spans no plane with it: tilt it towards X.
    if (std::fabs(a.x) <= 1e-5f && std::fabs(a.y) <= 1e-5f && std::fabs(a.z - 1) <= 1e-5f)
        a = UnitOrK(Vec3(1, 0, 100));
    Vec3 n;
    n.SetCross(a, Vec3(0, 0, 1));
    n = UnitOrK(n);
    const float phi = xMath::Atan2(a.y, a.x);
    const float c = xMath::Cos(phi), s = xMath::Sin(phi);
    const Vec3 a2 = Flat(a, c, s), g2 = Flat(AlongPlane(g, n), c, s), o2 = Flat(AlongPlane(o, n), c, s);
    float t = 0;
    if (!xInternal::LineMeetsSphere(o2, a2, std::sqrt(g2.x * g2.x + g2.y * g2.y), t))
        return;
    const float theta =
        xInternal::WrapOnce(xMath::Atan2(g2.y, g2.x) - xMath::Atan2(o2.y + t * a2.y, o2.x + t * a2.x));
    const float ct = xMath::Cos(theta), st = xMath::Sin(theta);
    const float qu = ct * o2.x - st * o2.y;
    const float qv = ct * o2.y + st * o2.x;
    const Vec3 w = UnitOrK(Vec3(c * qu, s * qu, qv));
    solution = xInternal::KCarried(UnitOrK(o), w);
}

}  // namespace xBone
