#pragma once
// The outline of a flat area (a circle, a box, an oriented box or a
// polygon, as the geometry kinds give them) drawn as lines at a height, for
// debug and editor overlays.
//
//     xRender::eShape shape;
//     shape.Area(zone->Placed()).Color(xColors::BLUE).Height(ground);
//     xRender::xLine::eLiner liner(xRender::L_DEBUG, true);
//     shape.Draw(liner);
#include <vector>

#include "base/color.h"
#include "geometry/vec2.h"
#include "render/draw/line.h"
#include "render/render_api.h"

namespace xGeometry {
class eBoundingObject;
}

namespace xRender {

class RENDER_API eShape {
public:
    // The area whose outline is drawn; null or a kind without an outline
    // draws nothing.
    eShape& Area(const xGeometry::eBoundingObject* area);
    eShape& Color(const eRGBAColor& color);
    eShape& Height(float height);
    // The closed outline, one segment per pair of neighbouring points.
    void Draw(const xLine::eLiner& liner) const;

    // The outline's points in order: 32 on a circle, the corners of a box
    // and the vertices of a polygon; none for other kinds.
    const std::vector<Vec2>& Outline() const { return outline_; }

private:
    std::vector<Vec2> outline_;
    eRGBAColor color_ = eRGBAColor(255, 255, 255, 255);
    float height_ = 0.0f;
};

}  // namespace xRender
