// Zones in the editor, and circles and lines drawn over the ground.
#include <cmath>
#include <numbers>

#include "base/format.h"
#include "render/draw/line.h"
#include "render/text/text.h"
#include "scene/helper/helper_zone.h"
#include "scene/land/land_queries.h"

namespace xHelper {
namespace {

// Centred on the point (1) and above it (32).
constexpr int kIdTextFlags = 33;
constexpr float kLift = 0.15f;
constexpr float kVertexRadius = 0.15f;
constexpr int kVertexSegments = 8;
constexpr int kMinCircleSegments = 15;
// Missions choose radii and points: no drawing takes more segments.
constexpr int kMaxSegments = 4096;
constexpr float kGroundStep = 2.0f;

Vec3 Grounded(float x, float y, float lift) { return Vec3(x, y, xScene::LandAltitude(Vec2(x, y)) + lift); }

bool Finite(float v) { return std::isfinite(v); }

}  // namespace

void DrawGroundedCircle(const Vec3& c, float r, const eRGBAColor& colour, const xRender::xLine::eLiner& liner,
                        float lift)
{
    if (!Finite(c.x) || !Finite(c.y) || !Finite(r) || !Finite(lift))
        return;
    const double arc = std::numbers::pi * double(r);
    int n = kMinCircleSegments;
    if (arc >= kMaxSegments)
        n = kMaxSegments;
    else if (arc > kMinCircleSegments)
        n = int(arc);
    Vec3 previous = Grounded(c.x + r, c.y, lift);
    for (int i = n - 1; i >= 0; --i) {
        const float a = float(i) * 2 * std::numbers::pi_v<float> / float(n);
        const Vec3 point = Grounded(c.x + r * std::cos(a), c.y + r * std::sin(a), lift);
        liner.Add(previous, point, colour);
        previous = point;
    }
}

void eZonePolygonal::PaintGroundLine(const Vec2& a, const Vec2& b, const eRGBAColor& colour) const
{
    if (!Finite(a.x) || !Finite(a.y) || !Finite(b.x) || !Finite(b.y))
        return;
    const Vec2 d = b - a;
    const float length = d.Norm();
    if (!Finite(length))
        return;
    Vec2 step(0, 0);
    if (d.Norm2() > 1e-10f)
        step = Vec2(d.x / length * kGroundStep, d.y / length * kGroundStep);
    const double half = double(length) * 0.5;
    const int n = half >= kMaxSegments ? kMaxSegments : int(half);
    Vec3 from = Grounded(a.x, a.y, kLift);
    for (int i = 1; i <= n; ++i) {
        const Vec3 to = Grounded(a.x + step.x * float(i), a.y + step.y * float(i), kLift);
        const xRender::xLine::eLiner liner(xRender::L_DEBUG, true);
        liner.Add(from, to, colour);
        from = to;
    }
    const xRender::xLine::eLiner liner(xRender::L_DEBUG, true);
    liner.Add(from, Grounded(b.x, b.y, kLift), colour);
}

void eZone::Paint(uint32_t flags)
{
    ePointed::Paint();
    xRender::xText::TextPrepare(this, 0);
    xRender::xText::TextSet(format((flags & ZP_Bright) ? "<c(00ffff)>%1%" : "<c(20a0ff)>%1%") % id_.Name());
    xRender::xText::TextRender(Position(), xRender::L_INFO, kIdTextFlags);
}

void eZoneCircle::Paint(uint32_t flags)
{
    eZone::Paint(flags);
    eRGBAColor colour = xColors::DGREEN;
    if ((flags & (ZP_Bright | ZP_Selected)) == (ZP_Bright | ZP_Selected))
        colour = xColors::YELLOW;
    else if (flags & ZP_Bright)
        colour = xColors::GREEN;
    const xRender::xLine::eLiner liner(xRender::L_DEBUG, true);
    DrawGroundedCircle(Position(), radius_, colour, liner, kLift);
}

void eZonePolygonal::Paint(uint32_t flags)
{
    eZone::Paint(flags);
    const bool bright = (flags & ZP_Bright) != 0;
    const eRGBAColor edge =
        Convex() ? (bright ? xColors::GREEN : xColors::DGREEN) : (bright ? xColors::YELLOW : xColors::DYELLOW);
    const eRGBAColor vertex = bright ? xColors::MAGENTA : xColors::DMAGENTA;
    const std::vector<Vec2> world = WorldPoints();
    for (size_t i = 0; i < world.size(); ++i) {
        PaintGroundLine(world[i], world[(i + 1) % world.size()], edge);
        const Vec3 centre = Grounded(world[i].x, world[i].y, kLift);
        if (!Finite(centre.x) || !Finite(centre.y))
            continue;
        const xRender::xLine::eLiner liner(xRender::L_ENTITY, true);
        for (int s = 0; s < kVertexSegments; ++s) {
            const float a0 = float(s) * 2 * std::numbers::pi_v<float> / kVertexSegments;
            const float a1 = float(s + 1) * 2 * std::numbers::pi_v<float> / kVertexSegments;
            liner.Add(Vec3(centre.x + kVertexRadius * std::cos(a0), centre.y + kVertexRadius * std::sin(a0), centre.z),
                      Vec3(centre.x + kVertexRadius * std::cos(a1), centre.y + kVertexRadius * std::sin(a1), centre.z),
                      vertex);
        }
    }
}

}  // namespace xHelper
