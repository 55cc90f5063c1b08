// Filling, growing and clipping a heightmap.
#include "scene/land/land_heightmap_edit.h"

#include "scene/land/internal/land_grid_math.h"
#include "scene/land/land_heightmap.h"

namespace xScene::xLand {

using xInternal::ClampNode;

void eHeightmap::Fill(const xGeometry::eBoxGeneric<Vec2>& box, const eCell& cell)
{
    GroundChanged();
    if (levels_.empty())
        return;
    eCellGrid& cells = levels_[0]->cells;
    const eRect r = PlainToNode(box, *levels_[0]);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            cells.At(x, y) = cell;
}

void eHeightmap::GrowMove(const ePoint2Generic<int>& grow, const ePoint2Generic<int>& move, bool rebuild)
{
    GroundChanged();
    if (levels_.empty())
        levels_.push_back(std::make_unique<eHeightmapLOD>());
    eHeightmapLOD& level = *levels_[0];
    const float cs = level.cellSize;
    level.cells.Resize(level.cells.Width() + grow.x, level.cells.Height() + grow.y, true, defaultCell, move);
    // Whole units.
    worldWidth_ = float(int(float(level.cells.Width()) * cs));
    worldHeight_ = float(int(float(level.cells.Height()) * cs));
    // Every old node keeps its ground-plane point.
    offsetX_ += float(move.x) * cs;
    offsetY_ += float(move.y) * cs;
    if (rebuild)
        BuildLODData({0, 0}, {0, 0});
}

void eHeightmap::Clip(const xGeometry::eBoxGeneric<Vec2>& box)
{
    GroundChanged();
    if (levels_.empty())
        return;
    eHeightmapLOD& level = *levels_[0];
    const float cs = level.cellSize;
    const int w = level.cells.Width(), h = level.cells.Height();
    if (w <= 0 || h <= 0)
        return;
    const ePoint2Generic<int> lo = PlainToNode(box.min, 0);
    const ePoint2Generic<int> hi = PlainToNode(box.max, 0);
    const int x0 = ClampNode(lo.x, w), y0 = ClampNode(lo.y, h);
    // At least one node stays, so that every query still has a node to read.
    const int x1 = std::max(ClampNode(hi.x, w), x0), y1 = std::max(ClampNode(hi.y, h), y0);
    // The block x0..x1, y0..y1 to the corner: node (x, y) to (x − x0, y − y0).
    level.cells.Resize(x1 - x0 + 1, y1 - y0 + 1, false, eCell(), {-x0, -y0});
    worldWidth_ = box.max.x - box.min.x;
    worldHeight_ = box.max.y - box.min.y;
    offsetX_ -= float(x0) * cs;
    offsetY_ -= float(y0) * cs;
    BuildLODData({0, 0}, {0, 0});
}

}  // namespace xScene::xLand
