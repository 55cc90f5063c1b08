#pragma once
// The outline of a flat figure (circle, ellipse, arc, sector, wide sector,
// box, oriented box, capsule, polygon, or one of these as a bounding
// object) as points in the plane z = 0, drawn as a polyline through a line
// drawer at one colour and height. Curves get more segments the larger
// they are ("r_shapePrecision": segments per unit of length).
//
//     xRender::xLine::eLiner liner(xRender::L_DEBUG, true);
//     xRender::eShape().Circle(2.0f).Color(xColors::BLUE).Height(ground).Draw(liner);
#include <vector>

#include "base/color.h"
#include "geometry/box.h"
#include "geometry/matrix34.h"
#include "geometry/vec2.h"
#include "render/draw/line.h"
#include "render/render_api.h"

namespace xGeometry {
class eBoundingObject;
struct eObb2;
struct ePolygon2;
template <class V>
struct eSphereGeneric;
template <class V>
struct eCapsuleGeneric;
}  // namespace xGeometry

namespace xRender {

class RENDER_API eShape {
public:
    eShape& Clear();
    // Every point's colour, and every point's z.
    eShape& Color(const eRGBAColor& color);
    eShape& Height(float height);
    // Segment i from point i to point i + 1 in point i's colour.
    void Draw(const xLine::eLiner& liner) const;
    // Transforms the stored points by m (they stay moved), then draws.
    void Draw(const xLine::eLiner& liner, const Matrix34& m);

    // Closed: 3 to 100 segments by the half sizes.
    eShape& Ellipse(const xGeometry::eBoxGeneric<Vec2>& box);
    eShape& Circle(float radius);
    // 31 points of centre + radius turned from -halfAngle to +halfAngle.
    eShape& Arc(const Vec2& centre, const Vec2& radius, float halfAngle);
    // The arc closed through the centre.
    eShape& Sector(const Vec2& centre, const Vec2& radius, float halfAngle);
    // A sector whose sides bend towards the centre by the power (1:
    // straight); with half angle 0 the centre alone.
    eShape& WideSector(const Vec2& centre, const Vec2& radius, float halfAngle, float power);

    eShape& Area(const xGeometry::eBoxGeneric<Vec2>& box);
    eShape& Area(const xGeometry::eObb2& box);
    eShape& Area(const xGeometry::eSphereGeneric<Vec2>& circle);
    // The two ends grown by the radius.
    eShape& Area(const xGeometry::eCapsuleGeneric<Vec2>& capsule);
    // The edges' start points grown by the polygon's radius.
    eShape& Area(const xGeometry::ePolygon2& polygon);
    // The closed polygon grown by r, its corners rounded; none for no points.
    eShape& Area(const std::vector<Vec2>& points, float r);
    // A box, oriented box, circle, capsule or polygon; another kind is an
    // error ("eShape: Unsupported bounding object") and changes nothing.
    eShape& Area(const xGeometry::eBoundingObject* object);

    const std::vector<xLine::eVertex>& Points() const { return points_; }

protected:
    void DoArc(const Vec2& centre, const Vec2& radius, float halfAngle);

private:
    void Add(float x, float y);
    void Close();

    std::vector<xLine::eVertex> points_;
};

}  // namespace xRender
