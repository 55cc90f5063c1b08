// Drawing a traceable shape with its details.
#include "scene/entity/entity_volume_draw.h"

#include <cstdint>
#include <vector>

#include "base/set.h"
#include "render/draw/line.h"
#include "traceable/object.h"
#include "traceable/transform.h"

namespace xRender::xLine {

void eRasterizer::Line(const Vec3& a, const Vec3& b, const eRGBAColor& colour) { liner_.Add(a, b, colour); }

}  // namespace xRender::xLine

namespace xTraceable {

namespace {

// "v_volumeDetails": 0 the outline only, 1 with the random inside points,
// 2 with the boundary points.
xSet::eSet<int32_t> volumeDetails("v_volumeDetails", 0);

constexpr float kCross = 0.05f;

// Three segments along the world axes, centred on p.
void Cross(const Vec3& p, const eRGBAColor& colour, const xRender::xLine::eLiner& liner)
{
    const Vec3 axes[3] = {Vec3(kCross, 0, 0), Vec3(0, kCross, 0), Vec3(0, 0, kCross)};
    for (const Vec3& d : axes) {
        Vec3 from = p, to = p;
        from -= d;
        to += d;
        liner.Add(from, to, colour);
    }
}

void Details(eObject& shape, const eTransform& transform, const xRender::xLine::eLiner& liner)
{
    const int32_t details = volumeDetails.Value();
    if (details != 1 && details != 2)
        return;
    // Each call has its own points, so that drawing may nest.
    std::vector<Vec3> points;
    if (details == 2) {
        shape.GetBoundaryPoints(transform, points);
    } else {
        if (shape.RandomPoints().empty())
            shape.CalculateRandomPoints();
        for (const Vec3& p : shape.RandomPoints())
            points.push_back(transform.world.Xform(p));
    }
    for (const Vec3& p : points)
        Cross(p, xColors::RED, liner);
    Cross(transform.world.Position(), xColors::GREEN, liner);
    Vec3 centre = shape.bboxMin, half = shape.bboxMax;
    centre += shape.bboxMax;
    centre.Scale(0.5f);
    half -= shape.bboxMin;
    half.Scale(0.5f);
    Matrix34 at = transform.world;
    at.Position() = transform.world.Xform(centre);
    xRender::DrawBox(half, at, xColors::BLUE, liner);
}

}  // namespace

void Draw(eObject* shape, const eTransform& transform, const eRGBAColor& colour, xRender::xLine::eLiner& liner)
{
    if (!shape)
        return;
    Details(*shape, transform, liner);
    xRender::xLine::eRasterizer rasterizer(liner);
    shape->Rasterize(&rasterizer, transform, colour);
}

}  // namespace xTraceable
