// The points of each figure's outline.
#include "render/draw/shape.h"

#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "geometry/bounding_object.h"
#include "render/internal/render_settings.h"

namespace xRender {

namespace {

// Builds outlines as a list of points that the drawer joins into a polyline. A figure method
// empties the list and fills it with white points at z 0, so Color and Height belong after the
// figure and before Draw. Closed figures repeat their first point at the end. Round figures take
// their number of points from the size and the precision setting, while arcs and sectors use a
// fixed number of steps.
constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfPi = 1.5707964f;
constexpr int kArcSteps = 30;
constexpr xDebug::eWhere kUnsupported{"shape", 302};

// Rotates counter-clockwise by radians: (1, 0) turned by half pi is (0, 1).
Vec2 Turn(const Vec2& v, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    return Vec2(v.x * c - v.y * s, v.x * s + v.y * c);
}

// Unit direction, or the x axis for a near-zero one.
Vec2 Direction(const Vec2& v)
{
    const float squared = v.x * v.x + v.y * v.y;
    // The test is on the squared length, so vectors shorter than about 0.003 count as zero. This
    // keeps repeated points from causing a division by zero.
    if (squared <= 1e-5f)
        return Vec2::I;
    const float length = std::sqrt(squared);
    return Vec2(v.x / length, v.y / length);
}

}  // namespace

void eShape::Add(float x, float y) { points_.push_back({Vec3(x, y, 0), xColors::WHITE}); }

void eShape::Close()
{
    // The drawer joins neighbours only, so the last side needs the first point again: four corners
    // become five points and four segments.
    if (!points_.empty())
        points_.push_back(points_.front());
}

eShape& eShape::Clear()
{
    points_.clear();
    return *this;
}

eShape& eShape::Color(const eRGBAColor& color)
{
    for (xLine::eVertex& point : points_)
        point.color = color;
    return *this;
}

eShape& eShape::Height(float height)
{
    for (xLine::eVertex& point : points_)
        point.position.z = height;
    return *this;
}

void eShape::Draw(const xLine::eLiner& liner) const { liner.Set(points_.data(), int(points_.size())); }

void eShape::Draw(const xLine::eLiner& liner, const Matrix34& m)
{
    // A second call moves the points again from where the first one left them.
    for (xLine::eVertex& point : points_)
        point.position = m.Xform(point.position);
    Draw(liner);
}

eShape& eShape::Ellipse(const xGeometry::eBoxGeneric<Vec2>& box)
{
    Clear();
    const float hx = (box.max.x - box.min.x) / 2, hy = (box.max.y - box.min.y) / 2;
    const float p = xInternal::shapePrecision.Value();
    // Half sizes of 2 and 2 at precision 1 give 4 x 6.28 + 3, so 28 segments. Clamping before the
    // cast keeps the value within the range of int.
    const int n = int(std::clamp(std::fabs(hx + hy) * p * kTwoPi + 3.0f, 3.0f, 100.0f));
    for (int i = 0; i < n; ++i) {
        const float phi = float(i) * kTwoPi / float(n);
        Add(box.min.x + hx + hx * std::cos(phi), box.min.y + hy + hy * std::sin(phi));
    }
    Close();
    return *this;
}

eShape& eShape::Circle(float radius)
{
    xGeometry::eBoxGeneric<Vec2> box;
    box.min = Vec2(-radius, -radius);
    box.max = Vec2(radius, radius);
    return Ellipse(box);
}

void eShape::DoArc(const Vec2& c, const Vec2& d, float a)
{
    // Both ends are included, so 30 steps make 31 points: a half angle of 0.3 runs from -0.3 to
    // 0.3 by 0.02.
    for (int i = 0; i <= kArcSteps; ++i) {
        const Vec2 p = Turn(d, -a + float(i) * 2 * a / kArcSteps);
        Add(c.x + p.x, c.y + p.y);
    }
}

eShape& eShape::Arc(const Vec2& centre, const Vec2& radius, float halfAngle)
{
    Clear();
    DoArc(centre, radius, halfAngle);
    return *this;
}

eShape& eShape::Sector(const Vec2& centre, const Vec2& radius, float halfAngle)
{
    Clear();
    Add(centre.x, centre.y);
    DoArc(centre, radius, halfAngle);
    Close();
    return *this;
}

eShape& eShape::WideSector(const Vec2& c, const Vec2& d, float a, float k)
{
    Clear();
    Add(c.x, c.y);
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // The outer corners in a frame whose y axis is the sector's middle line: w to either side and
    // h up.
    const float w = std::fabs(length * std::sin(a)), h = std::fabs(length * std::cos(a));
    // No side width: the side curve would divide by it.
    if (w == 0)
        return *this;
    // Turns that y axis onto d: for d along x the angle is -half pi, which takes (0, 1) to (1, 0).
    const float theta = std::atan2(d.y, d.x) - kHalfPi;
    auto side = [&](float t) {
        // Height h * (|t| / w)^k, so each side starts at the centre and meets its corner at height
        // h whatever the power. With w 2, h 4 and k 2, t = 1 gives 1, where a straight side would
        // give 2.
        const Vec2 p = Turn(Vec2(t, h * std::pow(std::fabs(t), k) / std::pow(w, k)), theta);
        Add(c.x + p.x, c.y + p.y);
    };
    // The outline goes from the centre out along the -w side, over the arc and back along the +w
    // side. The -w corner is the one at +a, so the arc has to run from +a down to -a to join both
    // sides.
    for (int i = 0; i <= kArcSteps; ++i)
        side(-float(i) * w / kArcSteps);
    for (int i = 0; i <= kArcSteps; ++i) {
        const Vec2 p = Turn(d, a - float(i) * 2 * a / kArcSteps);
        Add(c.x + p.x, c.y + p.y);
    }
    for (int i = 0; i <= kArcSteps; ++i)
        side(w - float(i) * w / kArcSteps);
    Close();
    return *this;
}

eShape& eShape::Area(const xGeometry::eBoxGeneric<Vec2>& box)
{
    Clear();
    Add(box.min.x, box.min.y);
    Add(box.max.x, box.min.y);
    Add(box.max.x, box.max.y);
    Add(box.min.x, box.max.y);
    Close();
    return *this;
}

eShape& eShape::Area(const xGeometry::eObb2& box)
{
    Clear();
    Vec2 corners[4];
    box.GetVertices(corners);
    for (const Vec2& corner : corners)
        Add(corner.x, corner.y);
    Close();
    return *this;
}

eShape& eShape::Area(const xGeometry::eSphereGeneric<Vec2>& circle)
{
    Clear();
    const float r = circle.radius;
    // Radius 2 at precision 1 gives 12.57 + 6, so 18 points; the added 6 keeps tiny circles round.
    const int n = int(r * xInternal::shapePrecision.Value() * kTwoPi + 6.0f);
    for (int i = 0; i < n; ++i) {
        const float phi = float(i) * kTwoPi / float(n);
        // Sine on x and cosine on y start at the top and go clockwise.
        Add(circle.center.x + r * std::sin(phi), circle.center.y + r * std::cos(phi));
    }
    Close();
    return *this;
}

eShape& eShape::Area(const xGeometry::eCapsuleGeneric<Vec2>& capsule)
{
    // As a polygon of two points, its edges run out and back along the two long sides, and the
    // half turn at each end forms the cap.
    return Area(std::vector<Vec2>{capsule.origin, capsule.destination}, capsule.radius);
}

eShape& eShape::Area(const xGeometry::ePolygon2& polygon)
{
    // Only starts are kept, so each edge is taken to end where the next begins, and the order of
    // the edges matters.
    std::vector<Vec2> starts;
    starts.reserve(polygon.edges.size());
    for (const auto& edge : polygon.edges)
        starts.push_back(edge.start);
    return Area(starts, polygon.radius);
}

eShape& eShape::Area(const std::vector<Vec2>& points, float r)
{
    Clear();
    const size_t n = points.size();
    if (n == 0)
        return *this;
    const float p = xInternal::shapePrecision.Value();
    // Angle of the normal on the right of an edge, which is the outside when the points go
    // counter-clockwise: edge (1, 0) gives -half pi, pointing down.
    auto normal = [](const Vec2& e) { return std::atan2(-e.x, e.y); };
    // Taken from the closing edge, so the corner at the first point is rounded like the others.
    float previous = normal(Direction(points[0] - points[n - 1]));
    for (size_t i = 0; i < n; ++i) {
        const Vec2& from = points[i];
        const Vec2& to = points[(i + 1) % n];
        const Vec2 e = Direction(to - from);
        const Vec2 o(e.y * r, -e.x * r);
        float angle = normal(e);
        // Keeps the turn at a corner counter-clockwise. After a normal of half pi, one of -pi is
        // raised to pi, which makes a quarter turn forward and not three quarters back.
        while (angle < previous)
            angle += kTwoPi;
        const float delta = angle - previous;
        // A quarter turn with r 1 and precision 1 gives 1.57 + 6, so 7 steps.
        const int m = int(std::fabs(delta) * r * p + 6.0f);
        for (int k = 0; k < m; ++k) {
            const float phi = previous + float(k) * delta / float(m);
            Add(from.x + r * std::cos(phi), from.y + r * std::sin(phi));
        }
        // The loop stops one step short of the new normal; this point completes the arc and starts
        // the shifted edge.
        Add(from.x + o.x, from.y + o.y);
        Add(to.x + o.x, to.y + o.y);
        previous = angle;
    }
    Close();
    return *this;
}

eShape& eShape::Area(const xGeometry::eBoundingObject* object)
{
    using namespace xGeometry;
    // A null object yields an empty pair and type -1, so it matches no kind and reaches the error
    // below.
    const eBoundingObject::eConstShape shape = object ? object->Shape() : eBoundingObject::eConstShape{};
    const int type = shape.second ? shape.second->type : -1;
    // The type number must match before the cast, as the static_cast itself checks nothing.
    if (shape.first != nullptr && type == type_eBox2.type)
        return Area(*static_cast<const eBox2*>(shape.first));
    if (shape.first != nullptr && type == type_eObb2.type)
        return Area(*static_cast<const eObb2*>(shape.first));
    if (shape.first != nullptr && type == type_eCircle2.type)
        return Area(*static_cast<const eCircle2*>(shape.first));
    if (shape.first != nullptr && type == type_eCapsule2.type)
        return Area(*static_cast<const eCapsule2*>(shape.first));
    if (shape.first != nullptr && type == type_ePolygon2.type)
        return Area(*static_cast<const ePolygon2*>(shape.first));
    xDebug::Error(kUnsupported, "eShape: Unsupported bounding object");
}

}  // namespace xRender
