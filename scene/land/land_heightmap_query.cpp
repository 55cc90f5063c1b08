// Altitudes and normals under a ground-plane point.
#include <algorithm>
#include <cmath>

#include "scene/land/internal/land_grid_math.h"
#include "scene/land/land_heightmap.h"

namespace xScene::xLand {

using xInternal::ClampNode;
using xInternal::TruncToNode;

float eHeightmap::DirectAltitude(const Vec2& p, int k) const
{
    if (levels_.empty())
        return 0;
    return NodeAltitude(PlainToNode(p, k), k);
}

float eHeightmap::Altitude(const Vec2& p, int k) const
{
    if (levels_.empty())
        return 0;
    const eHeightmapLOD& level = *levels_[size_t(k)];
    const float tx = (p.x + offsetX_) / level.cellSize;
    const float ty = (p.y + offsetY_) / level.cellSize;
    const int ix = TruncToNode(tx);
    const int iy = TruncToNode(ty);
    // Not clamped: within a cell beyond the low edges (where truncation
    // still gives node 0) the ground is extrapolated from nodes 0 and 1.
    const float fx = tx - float(ix);
    const float fy = ty - float(iy);
    const eCellGrid& cells = level.cells;
    const int w = cells.Width(), h = cells.Height();
    const int x0 = ClampNode(ix, w), x1 = ClampNode(ix + 1, w);
    const int y0 = ClampNode(iy, h), y1 = ClampNode(iy + 1, h);
    const float h00 = cells.At(x0, y0).Altitude();
    const float h10 = cells.At(x1, y0).Altitude();
    const float h01 = cells.At(x0, y1).Altitude();
    const float h11 = cells.At(x1, y1).Altitude();
    const float a = h00 + (h01 - h00) * fy;
    const float b = h10 + (h11 - h10) * fy;
    return a + (b - a) * fx;
}

Vec3 eHeightmap::Normal(const Vec2& p, int k) const
{
    if (levels_.empty())
        return Vec3::K;
    const eHeightmapLOD& level = *levels_[size_t(k)];
    const float h = level.halfCell;
    // The samples always come from level 0; the level only sets the spread.
    const Vec3 n(Altitude(Vec2(p.x - h, p.y), 0) - Altitude(Vec2(p.x + h, p.y), 0),
                 Altitude(Vec2(p.x, p.y - h), 0) - Altitude(Vec2(p.x, p.y + h), 0), level.cellSize);
    const float n2 = n.Norm2();
    if (n2 <= 1e-10f)
        return Vec3::K;
    const float l = std::sqrt(n2);
    return Vec3(n.x / l, n.y / l, n.z / l);
}

}  // namespace xScene::xLand
