// Enclosing boxes, the flat capsule of a spatial one and the polygon of a
// lozenge.
#include <algorithm>

#include "geometry/construct.h"
#include "geometry/matrix34.h"

namespace xGeometry {

// Boxes around points and rounded shapes start as a zero-size box on one real point of the shape,
// take in its other points, and are widened by the radius last. Starting on the shape matters,
// since a box that began at zero would also enclose the world origin. The spatial overloads share
// Include and Grow for this, while the flat ones do the same steps inline.
void Construct(eBox2* target, const eBox3& source)
{
    target->min = source.min.V2();
    target->max = source.max.V2();
}

void Construct(eBox2* target, const eCircle2& source)
{
    const Vec2 r(source.radius, source.radius);
    target->min = source.center - r;
    target->max = source.center + r;
}

void Construct(eBox2* target, const eCapsule2& source)
{
    *target = eBox2{source.origin, source.origin};
    target->IncludeXY(source.destination);
    const Vec2 r(source.radius, source.radius);
    target->min -= r;
    target->max += r;
}

void Construct(eBox2* target, const eObb2& source)
{
    Vec2 corners[4];
    source.GetVertices(corners);
    *target = eBox2{corners[0], corners[0]};
    for (const Vec2& corner : corners)
        target->IncludeXY(corner);
}

void Construct(eCapsule2* target, const eCapsule3& source)
{
    // The length is measured after projection: ends (0, 0, 0) and (3, 4, 12) are 13 apart, but the
    // flat capsule has length 5.
    target->Set(source.origin.V2(), source.destination.V2());
    target->radius = source.radius;
}

namespace {

void Include(eBox3& box, const Vec3& p)
{
    box.IncludeXY(p);
    // z is widened by hand because IncludeXY covers x and y.
    box.min.z = std::min(box.min.z, p.z);
    box.max.z = std::max(box.max.z, p.z);
}

void Grow(eBox3& box, float r)
{
    const Vec3 grow(r, r, r);
    box.min -= grow;
    box.max += grow;
}

}  // namespace

void Construct(eBox3* target, const eSphere3& source)
{
    *target = eBox3{source.center, source.center};
    Grow(*target, source.radius);
}

void Construct(eBox3* target, const eCapsule3& source)
{
    *target = eBox3{source.origin, source.origin};
    Include(*target, source.destination);
    Grow(*target, source.radius);
}

void Construct(eBox3* target, const eLozenge3& source)
{
    const Matrix34& f = source.frame;
    // The frame's position is a corner of the rectangle, not its middle. With unturned axes at (0,
    // 0, 0), length 4, width 2 and radius 1, the box runs from (-1, -1, -1) to (5, 3, 1).
    const Vec3 o = f.Position();
    *target = eBox3{o, o};
    Include(*target, Vec3(o).DisplaceU(f.AxisX(), source.length));
    Include(*target, Vec3(o).DisplaceU(f.AxisY(), source.width));
    Include(*target, Vec3(o).DisplaceUV(f.AxisX(), source.length, f.AxisY(), source.width));
    Grow(*target, source.radius);
}

void Construct(ePolygon2* target, const eLozenge3& source)
{
    const Matrix34& f = source.frame;
    const Vec3 o = f.Position();
    const Vec3 y = Vec3(o).DisplaceU(f.AxisY(), source.width);
    *target = ePolygon2(y.V2(), Vec3(y).DisplaceU(f.AxisX(), source.length).V2(),
                        Vec3(o).DisplaceU(f.AxisX(), source.length).V2(), o.V2());
    // Set after the assignment above, which replaces the whole polygon, its radius included.
    target->radius = source.radius;
}

}  // namespace xGeometry
