// Stamping one heightmap into another: the first stamp makes a grid of its
// footprint, aligned to the source's nodes, and copies; later ones only
// raise the land.
#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "scene/land/internal/land_grid_math.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_heightmap_edit.h"

namespace xScene::xLand {

using xInternal::TruncToNode;

namespace {

constexpr xDebug::eWhere kDifferentCellSizes{"land_heightmap", 526};
constexpr xDebug::eWhere kOutsideWorld{"land_heightmap", 531};

// How near a footprint's end is to a whole node when it counts as on it.
constexpr float kWhole = 1.0f / 1024;

// Rounded away from zero to a whole node: ceil above 0, floor otherwise.
int Out(float t) { return TruncToNode(t > 0 ? std::ceil(t) : std::floor(t)); }

}  // namespace

void eHeightmap::Include(const eHeightmap* source, const Vec3& position, const Matrix33& orientation,
                         const xGeometry::eBoxGeneric<Vec2>* clip)
{
    GroundChanged();
    // A source without a grid has nothing to stamp.
    if (!source || source->Empty())
        return;
    const eHeightmapLOD& from = source->LOD(0);
    const bool first = levels_.empty();
    // Reported before this grid changes; a first stamp makes standard cells.
    const float cs = first ? standardCellSize : levels_[0]->cellSize;
    if (from.cellSize != cs)
        xDebug::Error(kDifferentCellSizes, "Different grid cell sizes!");

    // A first stamp places node (0, 0) of the new grid at the origin, then
    // moves it by the source's offsets rounded to the standard cell, so
    // that the source's nodes fall on nodes of this grid.
    float offsetX = offsetX_, offsetY = offsetY_;
    if (first) {
        offsetX = -position.x;
        offsetY = -position.y;
        const float sx = std::floor(source->offsetX_ * 2 + 0.5f) * 0.5f;
        const float sy = std::floor(source->offsetY_ * 2 + 0.5f) * 0.5f;
        offsetX -= sx - source->offsetX_;
        offsetY -= sy - source->offsetY_;
    }

    // The footprint: the source's rectangle turned, in nodes of this grid.
    const float sox = source->offsetX_, soy = source->offsetY_;
    const float sww = source->worldWidth_, swh = source->worldHeight_;
    const Vec3 corners[4] = {Vec3(-sox, -soy, 0), Vec3(sww - sox, swh - soy, 0), Vec3(sww - sox, -soy, 0),
                             Vec3(-sox, swh - soy, 0)};
    Vec3 c = orientation.Xform(corners[0]);
    float minX = c.x, maxX = c.x, minY = c.y, maxY = c.y;
    for (int i = 1; i < 4; ++i) {
        c = orientation.Xform(corners[i]);
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    minX = (minX + position.x + offsetX) / cs;
    maxX = (maxX + position.x + offsetX) / cs;
    minY = (minY + position.y + offsetY) / cs;
    maxY = (maxY + position.y + offsetY) / cs;

    // The grid to hold it. A first stamp makes a grid of the footprint and
    // no more. A later one grows the grid to hold the footprint too, unless
    // it is clipped: a clipped stamp remakes a part of the grid there is.
    const int w = first ? 0 : levels_[0]->cells.Width(), h = first ? 0 : levels_[0]->cells.Height();
    int x0 = 0, x1 = w, y0 = 0, y1 = h;
    if (first) {
        // The source's nodes fall on nodes of the grid: its ends are whole
        // nodes but for the rounding of the sums above.
        x0 = TruncToNode(std::floor(minX + kWhole));
        x1 = TruncToNode(std::ceil(maxX - kWhole));
        y0 = TruncToNode(std::floor(minY + kWhole));
        y1 = TruncToNode(std::ceil(maxY - kWhole));
    } else if (!clip) {
        x0 = std::min(Out(minX), 0);
        x1 = std::max(Out(maxX), w);
        y0 = std::min(Out(minY), 0);
        y1 = std::max(Out(maxY), h);
    }
    // A grid that grows holds at least one node, and lies inside the world:
    // no side past the most nodes a heightmap holds, and a footprint no
    // wider than a turn of the source (which spans at most its width and
    // height together on either side). A clipped stamp writes inside the
    // grid only, whatever its footprint.
    const bool grows = first || !clip;
    if (grows) {
        x1 = std::max(x1, x0 + 1);
        y1 = std::max(y1, y0 + 1);
        const float turned = (sww + swh) / cs + 2;
        const bool finite = std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) && std::isfinite(maxY);
        if (!finite || x1 - x0 > maxGridSide || y1 - y0 > maxGridSide || maxX - minX > turned || maxY - minY > turned)
            xDebug::Error(kOutsideWorld,
                          format("A heightmap stamped at (%1%, %2%) does not fit the world") % position.x % position.y);
    }

    if (first)
        levels_.push_back(std::make_unique<eHeightmapLOD>());
    eHeightmapLOD& level = *levels_[0];
    if (x0 != 0 || y0 != 0 || x1 - x0 != w || y1 - y0 != h)
        level.cells.Resize(x1 - x0, y1 - y0, true, defaultCell, {-x0, -y0});
    offsetX_ = offsetX - float(x0) * cs;
    offsetY_ = offsetY - float(y0) * cs;
    // The footprint in nodes of the grid as it is now; one that began
    // before node 0 of a grown grid begins at 0 (on the grid's first node
    // when the source is not turned).
    const float shiftX = !grows ? 0 : minX < 0 ? minX : float(x0);
    const float shiftY = !grows ? 0 : minY < 0 ? minY : float(y0);
    minX -= shiftX;
    maxX -= shiftX;
    minY -= shiftY;
    maxY -= shiftY;
    // The grid's extent in units, as after a load or a growth.
    worldWidth_ = float(level.cells.Width()) * cs;
    worldHeight_ = float(level.cells.Height()) * cs;

    // The nodes visited: never the last column or row of the grid.
    const int width = level.cells.Width(), height = level.cells.Height();
    const eRect limit = clip ? PlainToNode(*clip, level) : eRect{0, 0, width - 1, height - 1};
    const int cx0 = std::max(TruncToNode(minX), limit.left);
    const int cx1 = std::min({Out(maxX), width, limit.right});
    const int cy0 = std::max(TruncToNode(minY), limit.top);
    const int cy1 = std::min({Out(maxY), height, limit.bottom});

    Matrix33 inverse;
    // A flattened placement has no source point under a node.
    if (inverse.SetInvert(orientation)) {
        const eCellGrid& src = from.cells;
        const float uMax = float(src.Width() - 1), vMax = float(src.Height() - 1);
        // Within half a node outside the source's nodes a point is drawn
        // onto its edge.
        const auto onto = [](float t, float top) {
            if (t >= -0.5f && t <= 0)
                return 0.0f;
            if (t >= top && t <= top + 0.5f)
                return top;
            return t;
        };
        for (int x = cx0; x < cx1; ++x) {
            for (int y = cy0; y < cy1; ++y) {
                const Vec3 p(float(x) * cs - position.x - offsetX_, float(y) * cs - position.y - offsetY_, 0);
                const Vec3 q = inverse.Xform(p);
                const float u = onto((q.x + sox) / cs, uMax);
                const float v = onto((q.y + soy) / cs, vMax);
                if (!(u >= 0 && u <= uMax && v >= 0 && v <= vMax))
                    continue;
                const float z = source->Altitude(Vec2(q.x, q.y), 0) + position.z;
                const eCell& stamp = src.At(int(u), int(v));
                eCell& node = level.cells.At(x, y);
                if (first || node.Altitude() < z) {
                    // A later stamp with no type raises the ground only.
                    if (first || stamp.PPClass() != 0 || stamp.IIClass() != 0) {
                        node.SetPPClass(stamp.PPClass());
                        node.SetIIClass(stamp.IIClass());
                    }
                    node.SetAltitude(z);
                }
                const float altitude = node.Altitude();
                maxHeight_ = std::max(maxHeight_, altitude);
                if (altitude > float(noLandAltitude))
                    minHeight_ = std::min(minHeight_, altitude);
            }
        }
    }
    BuildLODData({cx0, cy0}, {cx1, cy1});
    BuildNormals({cx0, cy0}, {cx1, cy1});
}

}  // namespace xScene::xLand
