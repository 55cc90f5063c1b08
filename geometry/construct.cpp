// Enclosing circles, spheres and boxes.
#include <algorithm>
#include <cmath>

#include "geometry/construct.h"
#include "geometry/internal/guard.h"
#include "geometry/matrix34.h"

namespace xGeometry {

using xInternal::PARALLEL_EPSILON;

void Construct(eCircle2* target, const eSphere3& source)
{
    target->center = source.center.V2();
    target->radius = source.radius;
}

void Construct(eCircle2* target, const eBox2& source)
{
    target->center = source.Center();
    const float sq = (source.max - source.min).Norm2() / 4;
    target->radius = sq > 0 ? std::sqrt(sq) : 0;
}

void Construct(eCircle2* target, const eCapsule2& source)
{
    target->center = (source.origin + source.destination).Scale(0.5f);
    target->radius = source.length / 2 + source.radius;
}

void Construct(eCircle2* target, const eObb2& source)
{
    target->center = source.center;
    target->radius = source.extent.Norm();
}

void Construct(eCircle2* target, const ePolygon2& source)
{
    float far = 0;
    for (const eEdge2& edge : source.edges)
        far = std::max(far, (edge.start - source.origin).Norm());
    target->center = source.origin;
    target->radius = far + source.radius;
}

void Construct(eCircle2* target, const eConcave2& source)
{
    // The vertices are absolute, as the box below takes them.
    const Vec2 center = source.Center();
    float far = 0;
    for (const eEdge2& edge : source.edges)
        far = std::max(far, (edge.start - center).Norm());
    target->center = center;
    target->radius = far;
}

namespace {

template <class Edges>
eBox2 BoxOf(const Vec2& first, const Edges& edges)
{
    eBox2 box{first, first};
    for (const eEdge2& edge : edges)
        box.IncludeXY(edge.start);
    return box;
}

}  // namespace

void Construct(eBox2* target, const ePolygon2& source)
{
    *target = BoxOf(source.origin, source.edges);
    const Vec2 grow(source.radius, source.radius);
    target->min -= grow;
    target->max += grow;
}

void Construct(eBox2* target, const eConcave2& source)
{
    // From the first vertex, so that the box holds the area and no more.
    *target = BoxOf(source.edges.empty() ? Vec2::ZERO : source.edges.front().start, source.edges);
}

void Construct(eSphere3* target, const eCapsule3& source)
{
    target->center = (source.origin + source.destination).Scale(0.5f);
    target->radius = source.length / 2 + source.radius;
}

void Construct(eSphere3* target, const eBox3& source)
{
    target->center = source.Center();
    target->radius = (source.max - source.min).Norm() / 2;
}

void Construct(eSphere3* target, const eLozenge3& source)
{
    const Matrix34& f = source.frame;
    target->center.SetDisplaceTUV(f.Position(), f.AxisX(), source.length / 2, f.AxisY(), source.width / 2);
    target->radius = std::max(source.length / 2, source.width / 2) + source.radius;
}

void Construct(eBox3* target, const eBox3& source, const Matrix34& m)
{
    const Vec3 center = m.Xform(source.Center());
    const Vec3 half = (source.max - source.min).Scale(0.5f);
    Vec3 extent;
    for (int j = 0; j < 3; ++j)
        extent.V()[j] = std::fabs(half.x * m.e[j]) + std::fabs(half.y * m.e[3 + j]) + std::fabs(half.z * m.e[6 + j]);
    target->min = center - extent;
    target->max = center + extent;
}

void Expand(eSphere3* s, const eSphere3& o)
{
    const float delta = (o.center - s->center).Norm();
    if (!(delta > PARALLEL_EPSILON)) {
        s->radius = std::max(s->radius, o.radius);
        return;
    }
    const float k = (o.radius + delta - s->radius) / (2 * delta);
    if (k < 0)
        return;
    if (k > 1) {
        *s = o;
        return;
    }
    s->center.DisplaceU(o.center - s->center, k);
    s->radius += delta * k;
}

void Xform(eBox3& box, const Matrix34& m)
{
    const eBox3 source = box;
    Construct(&box, source, m);
}

}  // namespace xGeometry
