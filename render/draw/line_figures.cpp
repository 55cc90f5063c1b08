// Figures drawn through a line drawer: boxes of corners, spheres,
// rectangles and light cones.
#include <cmath>

#include "geometry/rasterizing.h"
#include "render/draw/line.h"

namespace xRender {

namespace {

// Turns each figure into single segments and hands them to the drawer's Add. Boxes and spheres go
// through the geometry rasterizer, which calls back into a small adapter for its lines; rectangles
// and cones work out their own points. The corner-based box is first reduced to half extents and a
// matrix, and the pixel rectangle to two corners, so both end in the simpler overload of their
// name.
constexpr float kTwoPi = 6.2831855f;
constexpr int kRays = 10;

class eToLiner : public xGeometry::xRasterizing::eRasterizer {
public:
    explicit eToLiner(const xLine::eLiner& liner) : liner_(liner) {}
    void Line(const Vec3& a, const Vec3& b, const eRGBAColor& colour) override { liner_.Add(a, b, colour); }

private:
    // Held by reference, so an adapter must not outlive the drawer; the functions below keep it on
    // the stack for one call.
    const xLine::eLiner& liner_;
};

}  // namespace

void DrawBox(const Vec3& halfSize, const Matrix34& m, const eRGBAColor& color, const xLine::eLiner& liner)
{
    eToLiner rasterizer(liner);
    xGeometry::xRasterizing::Box(&rasterizer, halfSize, m, color);
}

void DrawBox(const xGeometry::eBoxGeneric<Vec3>& box, const Matrix34& m, const eRGBAColor& color,
             const xLine::eLiner& liner)
{
    // A box from (1, 0, 0) to (3, 2, 2) becomes half extents (1, 1, 1) about the centre (2, 1, 1).
    Matrix34 centred = Matrix34::ID;
    centred.Position() = box.min + box.max;
    centred.Position() *= 0.5f;
    Vec3 half = box.max - box.min;
    half *= 0.5f;
    DrawBox(half, centred.PostMultiply(m), color, liner);
}

void DrawSphere(float radius, const Matrix34& m, const eRGBAColor& color, const xLine::eLiner& liner)
{
    eToLiner rasterizer(liner);
    xGeometry::xRasterizing::Sphere(&rasterizer, radius, m, color);
}

void DrawRect(const Vec2& a, const Vec2& b, const eRGBAColor& color, const xLine::eLiner& liner, float z)
{
    const Vec3 corners[4] = {Vec3(a.x, a.y, z), Vec3(b.x, a.y, z), Vec3(b.x, b.y, z), Vec3(a.x, b.y, z)};
    for (int i = 0; i < 4; ++i)
        liner.Add(corners[i], corners[(i + 1) % 4], color);
}

void DrawRect(const eRect& r, const eRGBAColor& color, const xLine::eLiner& liner)
{
    // Right and bottom lie one past the last pixel: a rectangle from 0 to 10 has its lines at 0
    // and 9.
    DrawRect(Vec2(float(r.left), float(r.top)), Vec2(float(r.right - 1), float(r.bottom - 1)), color, liner, 0.5f);
}

void DrawSector3d(float radius, float angle, const Matrix34& m, const eRGBAColor& color, const xLine::eLiner& liner)
{
    // The rim lies c along the axis and s away from it, so its points are at the full radius from
    // the tip: radius 2 with a 60 degree angle gives c = 1.73 and s = 1.
    const float half = angle / 2;
    const float c = radius * std::cos(half), s = radius * std::sin(half);
    auto rim = [&](int i) {
        const float beta = float(i) * kTwoPi / kRays;
        return Vec3(c, s * std::cos(beta), s * std::sin(beta));
    };
    const Vec3 origin = m.Xform(Vec3(0, 0, 0));
    for (int i = 0; i < kRays; ++i) {
        const float beta = float(i) * kTwoPi / kRays;
        const Vec3 point = m.Xform(rim(i));
        liner.Add(origin, point, color);
        // Ray 0 has no earlier rim point and gets a segment of no length; the piece from ray 9 to
        // ray 0 follows after the loop.
        liner.Add(m.Xform(rim(i == 0 ? 0 : i - 1)), point, color);
        Vec3 previous = point;
        // Theta falls from 0.9 of the half angle to 0 in ten steps, which ends the arc on the
        // axis.
        for (int j = 9; j >= 0; --j) {
            const float theta = float(j) * half * 0.1f;
            const Vec3 next = m.Xform(Vec3(radius * std::cos(theta), radius * std::sin(theta) * std::cos(beta),
                                           radius * std::sin(theta) * std::sin(beta)));
            liner.Add(previous, next, color);
            previous = next;
        }
    }
    liner.Add(m.Xform(rim(kRays - 1)), m.Xform(rim(0)), color);
}

}  // namespace xRender
