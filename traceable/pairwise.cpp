/*
 * Wraps two shapes as support mappings, places them by their matrices and asks the collision layer
 * whether they overlap. The plain test needs only the yes or no. The measuring test also gets a
 * witness point on each shape and turns the pair into point, normal and depth, with DeepOverlap
 * handed along as the callback that estimates such a pair from sampled directions.
 */
#include "traceable/pairwise.h"

#include <cmath>

#include "geometry/matrix44.h"
#include "platform/convex_query.h"
#include "traceable/internal/dt_object.h"

namespace xTraceable {

namespace {

using xPlatform::xConvex::eAffine;
using xPlatform::xConvex::eVector;

// The directions the deep-overlap estimate tries: the vertices of an
// icosahedron with a vertex on each pole, then its normalised edge midpoints.
const float directions[42][3] = {
    {0, 0, -1}, {0.723608f, -0.525725f, -0.447219f}, {-0.276388f, -0.850649f, -0.447219f},
    {-0.894426f, 0, -0.447216f}, {-0.276388f, 0.850649f, -0.44722f}, {0.723608f, 0.525725f, -0.447219f},
    {0.276388f, -0.850649f, 0.44722f}, {-0.723608f, -0.525725f, 0.447219f}, {-0.723608f, 0.525725f, 0.447219f},
    {0.276388f, 0.850649f, 0.447219f}, {0.894426f, 0, 0.447216f}, {0, 0, 1},
    {0.425323f, -0.309011f, -0.850654f}, {-0.162456f, -0.499995f, -0.850654f}, {0.262869f, -0.809012f, -0.525738f},
    {0.425323f, 0.309011f, -0.850654f}, {0.850648f, 0, -0.525736f}, {-0.52573f, 0, -0.850652f},
    {-0.68819f, -0.499997f, -0.525736f}, {-0.162456f, 0.499995f, -0.850654f}, {-0.68819f, 0.499997f, -0.525736f},
    {0.262869f, 0.809012f, -0.525738f}, {0.951058f, 0.309013f, 0}, {0.951058f, -0.309013f, 0},
    {0.587786f, -0.809017f, 0}, {0, -1, 0}, {-0.587786f, -0.809017f, 0}, {-0.951058f, -0.309013f, 0},
    {-0.951058f, 0.309013f, 0}, {-0.587786f, 0.809017f, 0}, {0, 1, 0}, {0.587786f, 0.809017f, 0},
    {0.68819f, -0.499997f, 0.525736f}, {-0.262869f, -0.809012f, 0.525738f}, {-0.850648f, 0, 0.525736f},
    {-0.262869f, 0.809012f, 0.525738f}, {0.68819f, 0.499997f, 0.525736f}, {0.52573f, 0, 0.850652f},
    {0.162456f, -0.499995f, 0.850654f}, {-0.425323f, -0.309011f, 0.850654f}, {-0.425323f, 0.309011f, 0.850654f},
    {0.162456f, 0.499995f, 0.850654f},
};

// The tolerances are state of the collision layer, not arguments of a query, so both tests set
// them first.
void SetTolerances()
{
    xPlatform::xConvex::tolerances = {0.0001, 1.02, 1e-5};
}

// The overlap measured along the direction of least overlap: a is moved
// out past b along it, and the closest points of the moved a and b tell
// the depth.
void DeepOverlap(const DT_Convex& a, const DT_Convex& b, eVector& pa, eVector& pb, void*)
{
    float least = 1e30f;
    eVector dmin;
    for (const float* d : directions) {
        const eVector D(d[0], d[1], d[2]);
        const eVector sa = a.Support(-D);
        const eVector sb = b.Support(D);
        // How far a must move along D to clear b: b's furthest extent along D less a's nearest. If
        // b reaches up to 1 and a starts at 0.75, delta is 0.25.
        const float delta = float(xPlatform::xConvex::Dot(D, sb - sa));
        if (delta < least) {
            least = delta;
            dmin = D;
        }
    }
    // Valid only because the measuring test passes its shapes to Penetration as DT_Transform; an
    // unplaced shape must not come here.
    const auto& placed = static_cast<const DT_Transform&>(a);
    // One unit beyond contact leaves a real gap, so the closest points are distinct and give a
    // direction.
    const float s = least + 1;
    eAffine moved = placed.Placement();
    moved.SetOrigin(moved.origin + dmin * s);
    const DT_Transform away(*placed.Child(), moved);
    eVector ca, cb;
    xPlatform::xConvex::ClosestPoints(away, b, ca, cb);
    eVector n = ca - cb;
    const double length = std::sqrt(xPlatform::xConvex::Length2(n));
    if (length > 1e-5)
        n = n * (1 / length);
    // Takes the move back along n, which leaves a's point behind b's surface. With least 0.25, s
    // is 1.25; if n equals dmin and length is 1, pa lies 1 − 1.25 = −0.25 along n from cb.
    pa = cb + n * (length - xPlatform::xConvex::Dot(n, dmin * s));
    pb = cb;
}

}  // namespace

namespace xInternal {

eAffine Placement(const Matrix34& m)
{
    const Matrix44 full(m);
    xPlatform::xConvex::eBasis basis;
    // Matrix34 keeps the axes X, Y, Z one after another, while each basis row holds one world
    // coordinate of all three, so this transposes.
    for (int c = 0; c < 3; ++c)
        basis.row[c] = eVector(full.e[c], full.e[4 + c], full.e[8 + c]);
    eAffine placement;
    placement.Set(basis, eVector(full.e[12], full.e[13], full.e[14]));
    return placement;
}

}  // namespace xInternal

bool Intersecting(const eObject* a, const eObject* b, const Matrix34& ma, const Matrix34& mb)
{
    SetTolerances();
    const eDTToObject sa(a), sb(b);
    const DT_Transform pa(sa, xInternal::Placement(ma)), pb(sb, xInternal::Placement(mb));
    return xPlatform::xConvex::Intersect(pa, pb);
}

bool Intersecting(const eObject* a, const eObject* b, const Matrix34& ma, const Matrix34& mb, ePenetration* pen)
{
    SetTolerances();
    const eDTToObject sa(a), sb(b);
    const DT_Transform placedA(sa, xInternal::Placement(ma)), placedB(sb, xInternal::Placement(mb));
    eVector wa, wb;
    if (!xPlatform::xConvex::Penetration(placedA, placedB, wa, wb, &DeepOverlap, nullptr))
        return false;
    pen->point = Vec3(float(wa.x), float(wa.y), float(wa.z));
    // From a's witness point to b's: the way a would move to get clear, so b moves against it.
    const Vec3 v(float(wb.x - wa.x), float(wb.y - wa.y), float(wb.z - wa.z));
    const float n2 = v.Norm2();
    // At bare contact the points coincide and give no direction, so the normal falls back to
    // Vec3::K with depth 0.
    if (n2 > 1e-10f) {
        pen->depth = std::sqrt(n2);
        pen->normal = v / pen->depth;
    } else {
        pen->normal = Vec3::K;
        pen->depth = 0;
    }
    return true;
}

}  // namespace xTraceable
