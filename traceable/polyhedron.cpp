/*
 * Copies polyhedra and answers the support, outline and point queries by plain scans over the
 * vertices or faces. The tree plays no part in these, but every copy rebuilds it.
 */
#include "traceable/polyhedron.h"

#include <cmath>

#include "traceable/internal/face.h"
#include "traceable/internal/local.h"

namespace xTraceable {

using namespace xInternal;

ePolyhedron::ePolyhedron(const ePolyhedron& other)
    : eObject(other), faces(other.faces), vertices_(other.vertices_), indices_(other.indices_),
      sides_(other.sides_), offset_(other.offset_)
{
    // Tree nodes point at elements of the faces vector, so other's tree cannot be shared; the
    // build must follow the copying of the faces.
    BuildBSP();
}

ePolyhedron& ePolyhedron::operator=(const ePolyhedron& other)
{
    if (this == &other)
        return *this;
    eObject::operator=(other);
    faces = other.faces;
    vertices_ = other.vertices_;
    indices_ = other.indices_;
    sides_ = other.sides_;
    offset_ = other.offset_;
    BuildBSP();
    return *this;
}

ePolyhedron::~ePolyhedron() { FreeBSP(); }

int ePolyhedron::Type() const { return TYPE_POLYHEDRON.Value(); }

Vec3 ePolyhedron::Support(const Vec3& v) const
{
    if (vertices_.empty())
        return Vec3(ZERO_VALUE);
    const Vec3* best = &vertices_[0];
    float bestValue = v.x * best->x + v.y * best->y + v.z * best->z;
    for (const Vec3& p : vertices_) {
        const float value = v.x * p.x + v.y * p.y + v.z * p.z;
        // Strictly greater, so the earliest of equally far vertices wins; v need not be of unit
        // length.
        if (value > bestValue) {
            bestValue = value;
            best = &p;
        }
    }
    return *best;
}

void ePolyhedron::GetBoundaryPoints(const eTransform& at, std::vector<Vec3>& out) const
{
    for (const Vec3& p : vertices_)
        out.push_back(PointToWorld(at, p));
}

eIntersection ePolyhedron::Intersecting(const eTransform& at, const Vec3& point, eIntersectionPoint& result) const
{
    const Vec3 p = PointToLocal(at, point);
    float best = 1e38f;
    Vec3 nearest = p;
    for (auto face = faces.rbegin(); face != faces.rend(); ++face) {
        Vec3 c;
        const float s = FaceDistance(*face, p, c);
        // Compares magnitudes but keeps the sign, which is negative inside: of −0.3 and 0.5 the
        // first wins and the depth becomes 0.3. Without faces, best stays 1e38 and the test
        // reports INTERSECTION_NONE.
        if (std::fabs(s) < std::fabs(best)) {
            best = s;
            nearest = c;
        }
    }
    result.depth = -best;
    result.point = PointToWorld(at, nearest);
    const Vec3 towards = result.point - point;
    result.normal = UnitOrK(towards);
    // A point exactly on the surface has depth 0 and counts as outside.
    return result.depth > 0 ? INTERSECTION_INSIDE : INTERSECTION_NONE;
}

}  // namespace xTraceable
