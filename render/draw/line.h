#pragma once
// Coloured line segments for debug and editor overlays: a short-lived
// drawer for one layer. A batched drawer writes into the shared pool of
// line meshes, which "line.mesh" turns into one primitive per mesh each
// frame; an immediate drawer collects its own vertices and hands them to
// its layer as one primitive when it goes (line_mesh.h).
//
//     {
//         xRender::xLine::eLiner liner(xRender::L_DEBUG, false);
//         liner.Add(a, b, xColors::RED);
//         xRender::DrawBox(Vec3(1, 1, 1), placement, xColors::GREEN, liner);
//     }   // batched: drawn with the frame; immediate: queued in its layer here
#include "base/color.h"
#include "geometry/box.h"
#include "geometry/matrix34.h"
#include "geometry/vec2.h"
#include "loombase/rect_allocator.h"
#include "geometry/vec3.h"
#include "render/context/operation_id.h"
#include "render/render_api.h"

namespace xRender {
namespace xLine {

// One end of a segment.
struct eVertex {
    Vec3 position;
    eRGBAColor color;
};

class RENDER_API eLiner {
public:
    // The two line meshes' base (line_mesh.h).
    class eMesh;

    // An immediate drawer gets a mesh of its own; a batched one borrows
    // pool meshes of its layer as it fills them.
    eLiner(const eLayerId& layer, bool immediate);
    // Flushes its mesh into the layer (batched meshes stay in the pool).
    ~eLiner();
    // Two drawers never share an immediate mesh.
    eLiner(const eLiner&) = delete;
    eLiner& operator=(const eLiner&) = delete;

    // One segment; without a device, or once every pool mesh is full,
    // it is dropped.
    void Add(const Vec3& a, const Vec3& b, const eRGBAColor& color) const;
    // A polyline: vertex i to i + 1 in the colour of vertex i.
    void Set(const eVertex* vertices, int count) const;
    const eLayerId& Layer() const { return layer_; }

private:
    // Segments are added through const drawers, as callers pass them.
    mutable eMesh* mesh_ = nullptr;
    eLayerId layer_;
    // Its meshes are the pool's.
    bool batched_;
};

}  // namespace xLine

// The twelve edges of the box of half extents placed by m.
RENDER_API void DrawBox(const Vec3& halfSize, const Matrix34& m, const eRGBAColor& color,
                        const xLine::eLiner& liner);
// The box from min to max, moved to its centre and then placed by m.
RENDER_API void DrawBox(const xGeometry::eBoxGeneric<Vec3>& box, const Matrix34& m, const eRGBAColor& color,
                        const xLine::eLiner& liner);
RENDER_API void DrawSphere(float radius, const Matrix34& m, const eRGBAColor& color, const xLine::eLiner& liner);
// Four segments at height z: (a.x, a.y), (b.x, a.y), (b.x, b.y), (a.x, b.y)
// and back.
RENDER_API void DrawRect(const Vec2& a, const Vec2& b, const eRGBAColor& color, const xLine::eLiner& liner,
                         float z);
// A pixel rectangle of a 2D layer: its first to its last pixel, at z 0.5.
RENDER_API void DrawRect(const eRect& r, const eRGBAColor& color, const xLine::eLiner& liner);
// A light cone of the radius and full angle along m's first axis: 10
// rays, the rim and an arc from each rim point to the axis, 121 segments.
RENDER_API void DrawSector3d(float radius, float angle, const Matrix34& m, const eRGBAColor& color,
                             const xLine::eLiner& liner);

}  // namespace xRender
