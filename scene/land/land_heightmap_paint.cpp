// Drawing the grid for the editor, and the drawing step by distance.
#include <algorithm>

#include "geometry/frustum.h"
#include "render/context/camera.h"
#include "render/draw/line.h"
#include "scene/land/internal/land_heightmap_classes.h"
#include "scene/land/internal/land_settings.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_heightmap_edit.h"

namespace xScene::xLand {

namespace {

// Nodes per side of a drawn block.
constexpr int blockNodes = 20;
// The lines float this much above the ground.
constexpr float lift = 0.075f;

}  // namespace

// Squared distances are compared, so the limits are 50, 100, 200 and 400 units, and a point
// exactly at a limit takes the next step. Each step divides blockNodes evenly, so neighbouring
// blocks with different steps still start on the same borders; 0 means the block is not drawn.
int GetLodStep(xRender::eCamera& camera, const Vec3& point)
{
    const Vec3 d = point - camera.Position();
    const float d2 = d.Norm2();
    if (d2 < 2500)
        return 1;
    if (d2 < 10000)
        return 2;
    if (d2 < 40000)
        return 5;
    if (d2 < 160000)
        return 10;
    return 0;
}

void eHeightmap::Paint(const Vec3& origin, ePaintMode mode) const
{
    if (levels_.empty() || !xRender::cameraPerspective)
        return;
    // Clamped because the setting's value indexes levels_ directly.
    const int k = std::clamp<int>(xInternal::heightmapLod.Value(), 0, LODCount() - 1);
    const eHeightmapLOD& level = *levels_[size_t(k)];
    const eCellGrid& cells = level.cells;
    const int w = cells.Width(), h = cells.Height();
    const float cs = level.cellSize;
    // The floor keeps the ramp's division finite on flat ground.
    const float range = std::max(maxHeight_ - minHeight_, 0.00001f);
    const int slopeLevel = xInternal::heightmapSlopeLevel.Value();
    const bool plus = xInternal::heightmapEx.Value();
    xRender::eCamera& camera = *xRender::cameraPerspective;
    const xRender::xLine::eLiner liner(xRender::L_GROUND, true);

    // The ground point of node (x, y), lifted above the terrain.
    const auto at = [&](int x, int y, float dx, float dy, int nx, int ny) {
        // x, y, dx and dy place the point on the plane, while nx and ny only choose the node whose
        // altitude it takes, so a point inside a cell can borrow a corner's height.
        return Vec3(float(x) * cs + dx + origin.x - offsetX_, float(y) * cs + dy + origin.y - offsetY_,
                    cells.At(nx, ny).Altitude() + origin.z + lift);
    };
    // The last block may hold no full cell: with w at 101, block 5 starts at node 100, and the
    // range test in the inner loop skips it.
    for (int by = (h - 1) / blockNodes; by >= 0; --by) {
        for (int bx = (w - 1) / blockNodes; bx >= 0; --bx) {
            const Vec3 corner(float(bx * blockNodes) * cs + origin.x - offsetX_,
                              float(by * blockNodes) * cs + origin.y - offsetY_, minHeight_ + origin.z);
            // The box spans the height range of the whole map, so the frustum test needs no scan
            // of the block's nodes.
            const xGeometry::eBoxGeneric<Vec3> box{
                corner, Vec3(corner.x + blockNodes * cs, corner.y + blockNodes * cs, maxHeight_ + origin.z)};
            // One step serves the whole block, measured from its low corner at the lowest height,
            // not from its nearest point.
            const int step = GetLodStep(camera, corner);
            if (step == 0 || !xGeometry::Intersecting(camera.Frustum(), box))
                continue;
            const float s = float(step) * cs;
            for (int y = by * blockNodes; y < (by + 1) * blockNodes; y += step) {
                for (int x = bx * blockNodes; x < (bx + 1) * blockNodes; x += step) {
                    // Keeps the far nodes read below inside the grid; with w at 101 and a step of
                    // 10, x stops at 80.
                    if (!(x + step < w - 1 && y + step < h - 1))
                        continue;
                    const eCell& cell = cells.At(x, y);
                    eRGBAColor alongX, alongY;
                    if (mode == ePaintLandTypes) {
                        // A cross over the cell in the II colour, the grid
                        // in the PP colour.
                        const eRGBAColor ii = xInternal::IIClassColor(cell.IIClass());
                        liner.Add(at(x, y, s / 4, s / 4, x, y), at(x, y, 3 * s / 4, 3 * s / 4, x + step, y + step),
                                  ii);
                        liner.Add(at(x, y, s / 4, 3 * s / 4, x, y + step), at(x, y, 3 * s / 4, s / 4, x + step, y),
                                  ii);
                        alongX = alongY = xInternal::PPClassColor(cell.PPClass());
                    } else if (slopeLevel != 0) {
                        alongX = alongY = cell.SlopeClass() < slopeLevel ? xColors::GRAY : xColors::BLUE;
                    } else {
                        // The height ramp, blue low to red high, white on
                        // the block borders.
                        const float t = std::clamp((cell.Altitude() + origin.z - minHeight_) / range, 0.0f, 1.0f);
                        // A node a quarter of the way up has t 0.25, which gives red 63 and blue
                        // 191.
                        const eRGBAColor ramp(uint8_t(t * 255), 0, uint8_t((1 - t) * 255), 255);
                        alongX = y == by * blockNodes ? xColors::WHITE : ramp;
                        alongY = x == bx * blockNodes ? xColors::WHITE : ramp;
                    }
                    if (!plus) {
                        // Only the two near edges are drawn; the far two are left to the
                        // neighbouring cells.
                        liner.Add(at(x, y, 0, 0, x, y), at(x, y, s, 0, x + step, y), alongX);
                        liner.Add(at(x, y, 0, 0, x, y), at(x, y, 0, s, x, y + step), alongY);
                    } else {
                        // The plus is level, since all four ends take the altitude of node (x, y).
                        liner.Add(at(x, y, 0, s / 2, x, y), at(x, y, s, s / 2, x, y), alongX);
                        liner.Add(at(x, y, s / 2, 0, x, y), at(x, y, s / 2, s, x, y), alongY);
                    }
                }
            }
        }
    }
}

}  // namespace xScene::xLand
