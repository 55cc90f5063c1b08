// Slope classes: a plane fitted to nine nodes around each node.
#include <cmath>

#include "geometry/synced_math.h"
#include "scene/land/internal/land_grid_math.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_integrator.h"

namespace xScene::xLand {

using xInternal::ClampNode;

namespace {

// The sample pattern around a node, in this order.
constexpr int pattern[9][2] = {{-3, 0}, {-2, 2}, {0, 3}, {2, 2}, {3, 0}, {2, -2}, {0, -3}, {-2, -2}, {0, 0}};

// 32/π: sixteen classes per right angle.
constexpr float slopeClassesPerRadian = 10.185916f;

}  // namespace

// Size() lies one past the last node on each axis; the clamping in the other overload brings it
// back inside the grid.
void eHeightmap::BuildNormals() { BuildNormals({0, 0}, Size()); }

// Refits the slope classes of level 0 only; min and max are nodes, both inclusive.
void eHeightmap::BuildNormals(const ePoint2Generic<int>& min, const ePoint2Generic<int>& max)
{
    GroundChanged();
    if (levels_.empty())
        return;
    eHeightmapLOD& level = *levels_[0];
    eCellGrid& cells = level.cells;
    const int w = cells.Width(), h = cells.Height();
    if (w <= 0 || h <= 0)
        return;
    const float cs = level.cellSize;
    // The pattern reaches three nodes out, so a changed node also alters its neighbours' fits: a
    // change at node 10 redoes nodes 7 to 13.
    const int x0 = ClampNode(min.x - 3, w), x1 = ClampNode(max.x + 3, w);
    const int y0 = ClampNode(min.y - 3, h), y1 = ClampNode(max.y + 3, h);
    eHeightIntegrator fit;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            eCell& c = cells.At(x, y);
            float nz = 1;
            if (!c.NoNormals()) {
                fit.Reset();
                const float base = c.Altitude();
                for (const auto& o : pattern) {
                    // Beyond the border the edge node's height is reused at the full offset, as if
                    // the ground went on level.
                    const eCell& s = cells.At(ClampNode(x + o[0], w), ClampNode(y + o[1], h));
                    if (!s.NoNormals())
                        fit.Integrate(Vec3(float(o[0]), float(o[1]), (s.Altitude() - base) / cs));
                }
                // Without a plane nz stays 1, which gives class 0.
                if (fit.Count() >= 3 && fit.EvaluatePlane()) {
                    const float l2 = fit.A() * fit.A() + fit.B() * fit.B() + 1.0f;
                    nz = l2 > 1e-10f ? 1.0f / std::sqrt(l2) : 1.0f;
                }
            }
            // nz is the cosine of the slope angle: 0.866 gives 0.5236 radians, times 10.186 is
            // 5.33, so class 5.
            const int slope = int(xMath::Acos(std::clamp(nz, -1.0f, 1.0f)) * slopeClassesPerRadian);
            c.SetSlopeClass(std::clamp(slope, 0, 15));
        }
    }
}

}  // namespace xScene::xLand
