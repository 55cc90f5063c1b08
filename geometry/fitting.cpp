// Shapes fitted around point sets.
#include <algorithm>
#include <cmath>

#include "geometry/fitting.h"
#include "geometry/internal/guard.h"
#include "geometry/matrix34.h"
#include "geometry/synced_math.h"

namespace xGeometry {

using xInternal::SQUARED_LENGTH_EPSILON;

namespace {

constexpr float FOUR_THIRDS_PI = 4.1887903f;
constexpr float PI = 3.1415927f;
constexpr float QUARTER_TURN = 1.5707964f;
constexpr float NO_AREA = 1e38f;

Vec3 Average(const std::vector<Vec3>& points)
{
    Vec3 sum(ZERO_VALUE);
    for (const Vec3& p : points)
        sum += p;
    return sum / static_cast<float>(points.size());
}

}  // namespace

float CalculateSphere(const std::vector<Vec3>& points, eSphere3* s)
{
    s->center = Average(points);
    float far = 0;
    for (const Vec3& p : points)
        far = std::max(far, (p - s->center).Norm2());
    s->radius = std::sqrt(far);
    return FOUR_THIRDS_PI * s->radius * s->radius * s->radius;
}

float CalculateCircle(const std::vector<Vec3>& points, eCircle2* c)
{
    c->center = Average(points).V2();
    float far = 0;
    for (const Vec3& p : points)
        far = std::max(far, (p.V2() - c->center).Norm2());
    c->radius = std::sqrt(far);
    return PI * c->radius * c->radius;
}

void CalculateBox3(const std::vector<Vec3>& points, eBox3* b)
{
    if (points.empty())
        return;
    *b = eBox3{points.front(), points.front()};
    for (const Vec3& p : points) {
        b->IncludeXY(p);
        b->min.z = std::min(b->min.z, p.z);
        b->max.z = std::max(b->max.z, p.z);
    }
}

float CalculateRadius(const std::vector<Vec3>& points)
{
    float far = 0;
    for (const Vec3& p : points)
        far = std::max(far, p.x * p.x + p.y * p.y);
    return std::sqrt(far);
}

void CalculateCapsule(const std::vector<Vec3>& points, const Vec2& dir, Vec2& along, Vec2& across)
{
    along = across = Vec2::ZERO;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3& p = points[i];
        const float u = p.x * dir.x + p.y * dir.y, w = p.x * dir.y - p.y * dir.x;
        if (i == 0) {
            along = Vec2(u, u), across = Vec2(w, w);
            continue;
        }
        along = Vec2(std::min(along.x, u), std::max(along.y, u));
        across = Vec2(std::min(across.x, w), std::max(across.y, w));
    }
}

float CalculateObb2(const std::vector<Vec3>& points, eObb2* o, int tries)
{
    float best = NO_AREA;
    for (int i = 0; i < tries; ++i) {
        const float angle = static_cast<float>(i) * QUARTER_TURN / static_cast<float>(tries);
        const Vec2 dir(xMath::Cos(angle), xMath::Sin(angle));
        Vec2 along, across;
        CalculateCapsule(points, dir, along, across);
        const float area = (along.y - along.x) * (across.y - across.x);
        if (!(area < best))
            continue;
        best = area;
        const float u = (along.x + along.y) / 2, w = (across.x + across.y) / 2;
        o->axis = dir;
        o->extent = Vec2((along.y - along.x) / 2, (across.y - across.x) / 2);
        o->center = Vec2(ZERO_VALUE).DisplaceUV(dir, u, Vec2(dir.y, -dir.x), w);
    }
    return best;
}

float CalculateCapsule(const std::vector<Vec3>& points, const Vec3& axis, Vec3& a, Vec3& b, float& radius)
{
    // A frame whose Z is the axis; which X it gets does not change the fit.
    Vec3 z = axis;
    if (z.Norm2() <= SQUARED_LENGTH_EPSILON)
        z = Vec3::K;
    z.Unify(1);
    Matrix33 frame;
    frame.SetZX(z, std::fabs(z.x) < 0.9f ? Vec3::I : Vec3::J);
    std::vector<Vec3> local(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        local[i].SetUnxform(frame, points[i]);
    float zmin = local.front().z, zmax = zmin;
    Vec2 middle(ZERO_VALUE);
    for (const Vec3& p : local) {
        zmin = std::min(zmin, p.z), zmax = std::max(zmax, p.z);
        middle += p.V2();
    }
    middle /= static_cast<float>(local.size());
    float far = 0;
    for (const Vec3& p : local)
        far = std::max(far, (p.V2() - middle).Norm2());
    radius = std::sqrt(far);
    a.SetXform(frame, Vec3(middle, zmin));
    b.SetXform(frame, Vec3(middle, zmax));
    return PI * radius * radius * ((zmax - zmin) + 1.3333334f * radius);
}

void Xform(std::vector<Vec3>* points, const Matrix34& m)
{
    for (Vec3& p : *points)
        p.Xform(m);
}

void GetBoundaryPoints(const eBox3& b, Vec3* out, const Matrix34& m)
{
    const Vec3 size = b.max - b.min;
    const Vec3 E = Vec3(m.AxisX()).Scale(size.x), F = Vec3(m.AxisY()).Scale(size.y),
               G = Vec3(m.AxisZ()).Scale(size.z);
    const Vec3 p0 = m.Xform(b.Center()) - (E + F + G).Scale(0.5f);
    out[0] = p0;
    out[1] = p0 + E;
    out[2] = p0 + E + F;
    out[3] = p0 + F;
    out[4] = p0 + F + G;
    out[5] = p0 + G;
    out[6] = p0 + E + G;
    out[7] = p0 + E + F + G;
}

}  // namespace xGeometry
