// Random points inside a shape: candidates drawn uniformly from the local
// bounding box, kept when the shape's own point test finds them inside.
#include <cstring>

#include "loombase/randomizer.h"
#include "traceable/object.h"

namespace xTraceable {

namespace {

constexpr size_t storedPoints = 16;
// Rejected candidates in a row after which a shape counts as having no
// interior. Every real shape accepts a fair share of its box (a thin
// polyhedron a few per cent), so this is never reached by one.
constexpr int attemptLimit = 1 << 16;

float Fraction(xRnd::eRandomizer& random)
{
    return float(random.Next()) * (1.0f / 16777216.0f);
}

// One candidate; the first draw goes to z, the third to x.
bool Candidate(const eObject& shape, Vec3& out, xRnd::eRandomizer& random)
{
    const float u1 = Fraction(random), u2 = Fraction(random), u3 = Fraction(random);
    const Vec3& lo = shape.bboxMin;
    const Vec3& hi = shape.bboxMax;
    out = Vec3(lo.x + u3 * (hi.x - lo.x), lo.y + u2 * (hi.y - lo.y), lo.z + u1 * (hi.z - lo.z));
    static const eTransform identity(Matrix34::ID);
    eIntersectionPoint unused;
    return shape.Intersecting(identity, out, unused) == INTERSECTION_INSIDE;
}

// A generator seeded from the shape's class and local box.
xRnd::eRandomizer ShapeGenerator(const eObject& shape)
{
    uint32_t seed = 2166136261u;
    const auto mix = [&seed](uint32_t word) {
        for (int i = 0; i < 4; ++i)
            seed = (seed ^ ((word >> (8 * i)) & 0xFFu)) * 16777619u;
    };
    mix(static_cast<uint32_t>(shape.Type()));
    for (const Vec3* corner : {&shape.bboxMin, &shape.bboxMax})
        for (float value : {corner->x, corner->y, corner->z}) {
            uint32_t bits;
            std::memcpy(&bits, &value, sizeof bits);
            mix(bits);
        }
    xRnd::eRandomizer random;
    random.state = seed;
    return random;
}

}  // namespace

Vec3 eObject::RandomInsidePoint() const
{
    Vec3 point;
    for (int attempt = 0; attempt < attemptLimit; ++attempt)
        if (Candidate(*this, point, *xRnd::randomizer))
            return point;
    return (bboxMin + bboxMax) / 2.0f;
}

void eObject::CalculateRandomPoints()
{
    // The points depend on the shape alone, not on when or where it is
    // first asked, so that what is built from them (a body's moments) is
    // the same on every machine.
    xRnd::eRandomizer random = ShapeGenerator(*this);
    Vec3 point;
    for (int rejected = 0; randomPoints.size() < storedPoints && rejected < attemptLimit;)
        if (Candidate(*this, point, random)) {
            randomPoints.push_back(point);
            rejected = 0;
        } else {
            ++rejected;
        }
}

}  // namespace xTraceable
