// Flat outlines of the geometry kinds, drawn as line loops.
#include "render/draw/shape.h"

#include <cmath>
#include <numbers>

#include "geometry/bounding_object.h"

namespace xRender {
namespace {

constexpr int kCircleSegments = 32;

template <class T>
const T* As(const xGeometry::eBoundingObject* area)
{
    return dynamic_cast<const xGeometry::eBoundingTemplate<T>*>(area);
}

}  // namespace

eShape& eShape::Area(const xGeometry::eBoundingObject* area)
{
    outline_.clear();
    if (const auto* circle = As<xGeometry::eCircle2>(area)) {
        for (int i = 0; i < kCircleSegments; ++i) {
            const float a = float(i) * 2.0f * std::numbers::pi_v<float> / float(kCircleSegments);
            outline_.emplace_back(circle->center.x + circle->radius * std::cos(a),
                                  circle->center.y + circle->radius * std::sin(a));
        }
    } else if (const auto* box = As<xGeometry::eBox2>(area)) {
        outline_ = {box->min, Vec2(box->max.x, box->min.y), box->max, Vec2(box->min.x, box->max.y)};
    } else if (const auto* oriented = As<xGeometry::eObb2>(area)) {
        Vec2 corners[4];
        oriented->GetVertices(corners);
        outline_.assign(corners, corners + 4);
    } else if (const auto* polygon = As<xGeometry::ePolygon2>(area)) {
        for (const auto& edge : polygon->edges)
            outline_.push_back(edge.start);
    }
    return *this;
}

eShape& eShape::Color(const eRGBAColor& color)
{
    color_ = color;
    return *this;
}

eShape& eShape::Height(float height)
{
    height_ = height;
    return *this;
}

void eShape::Draw(const xLine::eLiner& liner) const
{
    const size_t count = outline_.size();
    if (count < 2)
        return;
    for (size_t i = 0; i < count; ++i) {
        const Vec2& a = outline_[i];
        const Vec2& b = outline_[(i + 1) % count];
        liner.Add(Vec3(a.x, a.y, height_), Vec3(b.x, b.y, height_), color_);
    }
}

}  // namespace xRender
