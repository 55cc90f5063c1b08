/*
 * Finds the surface point nearest to a point, and where a line enters and leaves, for a box held
 * as half sizes. Both tests first bring the query into the box's own axes, where each face is a
 * plane of constant x, y or z, and then go through the axes one by one. The line test turns its
 * normals back to world space; the point test hands its local answer to FinishPointTest.
 */
#include "traceable/box.h"

#include <cmath>

#include "io/sdl_reader.h"
#include "traceable/internal/local.h"

namespace xTraceable {

using namespace xInternal;

namespace {

// A point up to this far outside a face still counts as inside.
constexpr float faceTolerance = 1e-5f;
// Direction components at or below this leave their pair of faces out.
constexpr float parallelLimit = 0.0001f;

// The faces of one axis: side and outward axis of the + face, then the − face.
struct eAxisFaces {
    // Index 0 is the + face in both arrays, as in the face loop of the line test; the three must
    // keep the same order.
    ePlaneID side[2];
    const Vec3* outward[2];
};
const eAxisFaces axisFaces[3] = {
    {{PLANE_FRONT, PLANE_BACK}, {&Vec3::I, &Vec3::_I}},
    {{PLANE_LEFT, PLANE_RIGHT}, {&Vec3::J, &Vec3::_J}},
    {{PLANE_TOP, PLANE_BOTTOM}, {&Vec3::K, &Vec3::_K}},
};

}  // namespace

eBox::eBox(const Vec3& size) : ext(size * 0.5f)
{
    volume = 8 * ext.x * ext.y * ext.z;
    bboxMin = -ext;
    bboxMax = ext;
}

int eBox::Type() const { return TYPE_BOX.Value(); }

Vec3 eBox::Support(const Vec3& v) const
{
    // The corner farthest along v, which is in local axes. A zero component takes the + side: (1,
    // 0, -2) gives (ext.x, ext.y, -ext.z).
    return Vec3(v.x >= 0 ? ext.x : -ext.x, v.y >= 0 ? ext.y : -ext.y, v.z >= 0 ? ext.z : -ext.z);
}

eIntersection eBox::Intersecting(const eTransform& at, const Vec3& point, eIntersectionPoint& result) const
{
    const Vec3 p = PointToLocal(at, point);
    const float* pv = p.V();
    const float* e = ext.V();
    Vec3 c = p;
    bool inside = true;
    for (int axis = 0; axis < 3; ++axis) {
        // Clamping each axis gives the nearest point of the box, which is the answer for a point
        // outside.
        c.V()[axis] = std::fmax(-e[axis], std::fmin(e[axis], pv[axis]));
        if (std::fabs(c.V()[axis] - pv[axis]) > faceTolerance)
            inside = false;
    }
    if (inside) {
        // The nearest face moves the point onto it; ties go to X, then Y.
        int best = 0;
        float bestMove = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // Signed moves along the axis. With half sizes 1, 2, 3 and the point (0.5, 0, 0) the
            // best moves are 0.5, 2 and 3, so X wins and c becomes (1, 0, 0).
            const float toPlus = e[axis] - pv[axis];
            const float toMinus = -e[axis] - pv[axis];
            const float move = std::fabs(toMinus) < std::fabs(toPlus) ? toMinus : toPlus;
            if (axis == 0 || std::fabs(move) < std::fabs(bestMove)) {
                best = axis;
                bestMove = move;
            }
        }
        c = p;
        c.V()[best] += bestMove;
    }
    return FinishPointTest(at, c, point, inside, result);
}

eIntersection eBox::Intersecting(const eTransform& at, const Vec3& start, const Vec3& direction,
                                 eIntersectionLine& result) const
{
    const Vec3 a = PointToLocal(at, start);
    const Vec3 d = DirectionToLocal(at, direction);
    struct eHit {
        float t;
        const Vec3* outward;
        ePlaneID side;
    } hits[6];
    int count = 0;
    const float* e = ext.V();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d.V()[axis]) <= parallelLimit)
            continue;
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (int face = 0; face < 2; ++face) {
            const float plane = face == 0 ? e[axis] : -e[axis];
            const float t = (plane - a.V()[axis]) / d.V()[axis];
            const Vec3 q = a + d * t;
            // A crossing of the face's plane counts only within the face's own rectangle on the
            // other two axes.
            if (std::fabs(q.V()[u]) < e[u] && std::fabs(q.V()[v]) < e[v])
                hits[count++] = {t, axisFaces[axis].outward[face], axisFaces[axis].side[face]};
        }
    }
    // The count is tested first, as the hits are unset below it. With both crossings behind the
    // start there is nothing ahead to meet.
    if (count < 2 || (hits[0].t < 0 && hits[1].t < 0))
        return INTERSECTION_NONE;
    // The larger t is the way out. From (-3, 0, 0) along +X with ext.x 1, the + face gives 4 and
    // the − face 2: in at 2, out at 4, length 2. Neither is limited to 1, the end of the
    // direction.
    const bool firstExits = hits[0].t >= hits[1].t;
    const eHit& exit = firstExits ? hits[0] : hits[1];
    const eHit& entry = firstExits ? hits[1] : hits[0];
    result.tOut = exit.t;
    result.sideOut = exit.side;
    result.normalOut = NormalToWorld(at, *exit.outward);
    // The start is inside, so the entry side and normal are left as they were.
    if (entry.t < 0) {
        result.tIn = 0;
        result.length = result.tOut;
        return INTERSECTION_INSIDE;
    }
    result.sideIn = entry.side;
    result.tIn = entry.t;
    result.normalIn = NormalToWorld(at, *entry.outward);
    result.length = result.tOut - result.tIn;
    return INTERSECTION_ENTERING;
}

// Built anew through the constructor, so that volume and bounds stay in step with the half sizes.
void eBox::Load(xIo::xSdl::eReader& reader)
{
    const float x = reader.GetFloat();
    const float y = reader.GetFloat();
    const float z = reader.GetFloat();
    *this = eBox(Vec3(x, y, z));
}

}  // namespace xTraceable
