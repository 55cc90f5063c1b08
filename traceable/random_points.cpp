// Random points inside a shape: candidates drawn uniformly from the local
// bounding box, kept when the shape's own point test finds them inside.
#include "loombase/randomizer.h"
#include "traceable/object.h"

namespace xTraceable {

namespace {

constexpr size_t storedPoints = 16;
// Rejected candidates in a row after which a shape counts as having no
// interior. Every real shape accepts a fair share of its box (a thin
// polyhedron a few per cent), so this is never reached by one.
constexpr int attemptLimit = 1 << 16;

float Fraction()
{
    return float(xRnd::randomizer->Next()) * (1.0f / 16777216.0f);
}

// One candidate; the first draw goes to z, the third to x.
bool Candidate(const eObject& shape, Vec3& out)
{
    const float u1 = Fraction(), u2 = Fraction(), u3 = Fraction();
    const Vec3& lo = shape.bboxMin;
    const Vec3& hi = shape.bboxMax;
    out = Vec3(lo.x + u3 * (hi.x - lo.x), lo.y + u2 * (hi.y - lo.y), lo.z + u1 * (hi.z - lo.z));
    static const eTransform identity(Matrix34::ID);
    eIntersectionPoint unused;
    return shape.Intersecting(identity, out, unused) == INTERSECTION_INSIDE;
}

}  // namespace

Vec3 eObject::RandomInsidePoint() const
{
    Vec3 point;
    for (int attempt = 0; attempt < attemptLimit; ++attempt)
        if (Candidate(*this, point))
            return point;
    return (bboxMin + bboxMax) / 2.0f;
}

void eObject::CalculateRandomPoints()
{
    Vec3 point;
    for (int rejected = 0; randomPoints.size() < storedPoints && rejected < attemptLimit;)
        if (Candidate(*this, point)) {
            randomPoints.push_back(point);
            rejected = 0;
        } else {
            ++rejected;
        }
}

}  // namespace xTraceable
