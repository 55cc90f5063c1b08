// The solids' faces: each face its own vertices, so that every normal is
// the face's.
#include "tools/demo_data/demo_data_shapes.h"

#include <algorithm>
#include <cmath>

namespace DemoData {
namespace {

// Sides of the round solids.
constexpr int kRoundSides = 12;
constexpr float kPi = 3.14159265358979f;

Point Sub(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

Point Normal(const Point& a, const Point& b, const Point& c)
{
    const Point u = Sub(b, a), v = Sub(c, a);
    Point n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (length > 0)
        n = {n.x / length, n.y / length, n.z / length};
    return n;
}

// A flat polygon, its corners counter-clockwise seen from outside, fanned
// from the first; texture coordinates from the corners' place in the
// polygon's own plane.
void Face(Solid& solid, const std::vector<Point>& corners, uint8_t bone)
{
    const Point n = Normal(corners[0], corners[1], corners[2]);
    const auto first = uint16_t(solid.vertices.size());
    for (const Point& p : corners) {
        Vertex v;
        v.position = p;
        v.normal = n;
        // The two axes the normal leans least on.
        if (std::fabs(n.z) > 0.7f) {
            v.u = p.x * 0.25f;
            v.v = p.y * 0.25f;
        } else {
            v.u = (p.x + p.y) * 0.25f;
            v.v = -p.z * 0.25f;
        }
        v.bone = bone;
        solid.vertices.push_back(v);
        solid.min = {std::min(solid.min.x, p.x), std::min(solid.min.y, p.y), std::min(solid.min.z, p.z)};
        solid.max = {std::max(solid.max.x, p.x), std::max(solid.max.y, p.y), std::max(solid.max.z, p.z)};
    }
    for (size_t i = 1; i + 1 < corners.size(); ++i)
        for (const size_t k : {size_t(0), i, i + 1})
            solid.indices.push_back(uint16_t(first + k));
}

// A solid of the ring of points at the bottom and its scaled copy on top
// (scale 0: a cone's apex).
void Extrude(Solid& solid, const Shape& s, const std::vector<Point>& ring, float topScale)
{
    std::vector<Point> bottom, top;
    for (const Point& p : ring) {
        bottom.push_back({s.base.x + p.x, s.base.y + p.y, s.base.z});
        top.push_back({s.base.x + p.x * topScale, s.base.y + p.y * topScale, s.base.z + s.size.z});
    }
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        if (topScale > 0)
            Face(solid, {bottom[i], bottom[j], top[j], top[i]}, s.bone);
        else
            Face(solid, {bottom[i], bottom[j], top[i]}, s.bone);
    }
    if (topScale > 0)
        Face(solid, top, s.bone);
    Face(solid, std::vector<Point>(bottom.rbegin(), bottom.rend()), s.bone);
}

}  // namespace

bool AddShape(Solid& solid, const Shape& s)
{
    const float hx = s.size.x * 0.5f, hy = s.size.y * 0.5f;
    if (s.kind == "box") {
        Extrude(solid, s, {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}}, 1.0f);
    } else if (s.kind == "prism") {
        // A roof: its ridge along x, on top of the base's middle.
        const Point b = s.base;
        const float top = b.z + s.size.z;
        const Point p0{b.x - hx, b.y - hy, b.z}, p1{b.x + hx, b.y - hy, b.z}, p2{b.x + hx, b.y + hy, b.z},
            p3{b.x - hx, b.y + hy, b.z}, r0{b.x - hx, b.y, top}, r1{b.x + hx, b.y, top};
        Face(solid, {p0, p1, r1, r0}, s.bone);
        Face(solid, {p2, p3, r0, r1}, s.bone);
        Face(solid, {p1, p2, r1}, s.bone);
        Face(solid, {p3, p0, r0}, s.bone);
        Face(solid, {p3, p2, p1, p0}, s.bone);
    } else if (s.kind == "cylinder" || s.kind == "cone") {
        std::vector<Point> ring;
        for (int i = 0; i < kRoundSides; ++i) {
            const float a = 2 * kPi * float(i) / kRoundSides;
            ring.push_back({hx * std::cos(a), hy * std::sin(a), 0});
        }
        Extrude(solid, s, ring, s.kind == "cone" ? 0.0f : 1.0f);
    } else {
        return false;
    }
    return true;
}

}  // namespace DemoData
