// The build ground's grass: cleared inside the area, thinned around it.
#include <cmath>

#include "game/buildings/buildings_build_ground.h"
#include "geometry/box.h"
#include "geometry/dispatch.h"
#include "loombase/randomizer.h"
#include "scene/land/land_grass.h"

namespace Game {

namespace {

// Clears the grass cells within the area's axis-aligned box and thins those in a ring around it.
// RemoveGrass turns both boxes into a range of cells, tests each cell by its world position and
// updates the grass once at the end.
bool Inside(const xGeometry::eBox2& box, const Vec2& p)
{
    return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y;
}

// The share of the way across a ring of width w; none for an empty ring.
float Across(float d, float w) { return w > 0.0f ? d / w : 0.0f; }

}  // namespace

void BuildGround::RemoveGrass(const xGeometry::eBoundingObject* area)
{
    xScene::xLand::xGrass::eManager* grass = xScene::xLand::xGrass::eManager::SE_Find();
    if (!area || !grass || !grass->Active())
        return;
    xGeometry::eBox2 inner;
    xGeometry::Construct(&inner, *area);
    const Vec2 size(inner.max.x - inner.min.x, inner.max.y - inner.min.y);
    // Each side has its own ring width: a 20 by 10 box at scale 0.5 gets 10 along x and 5 along y.
    const Vec2 ring(size.x * grassRemoveAreaScale, size.y * grassRemoveAreaScale);
    const xGeometry::eBox2 outer{Vec2(inner.min.x - ring.x, inner.min.y - ring.y),
                                 Vec2(inner.max.x + ring.x, inner.max.y + ring.y)};
    const Vec2 centre((inner.min.x + inner.max.x) * 0.5f, (inner.min.y + inner.max.y) * 0.5f);
    int x0, y0, x1, y1;
    grass->WorldToCell(outer.min, x0, y0);
    grass->WorldToCell(outer.max, x1, y1);
    const eRect& grid = grass->Cells().Bound();
    // Right and bottom are exclusive, hence the + 1, and the clamp keeps At within the grid.
    const eRect scan{std::max(x0, grid.left), std::max(y0, grid.top), std::min(x1 + 1, grid.right),
                     std::min(y1 + 1, grid.bottom)};
    if (scan.Empty())
        return;
    for (int y = scan.top; y < scan.bottom; ++y)
        for (int x = scan.left; x < scan.right; ++x) {
            const Vec2 at = grass->CellToWorld(x, y);
            auto& cell = grass->Cells().At(x, y);
            if (Inside(inner, at)) {
                cell.word = 0;
                continue;
            }
            // The cell range is coarser than the box, so cells on its rim can still lie outside.
            if (!Inside(outer, at))
                continue;
            const float dx = std::fabs(at.x - centre.x) - size.x * 0.5f;
            const float dy = std::fabs(at.y - centre.y) - size.y * 0.5f;
            // Measured along the axis on which the cell lies farther out, as a share from 0 at the
            // inner edge to 1 at the outer.
            const float r = dx >= dy ? Across(dx, ring.x) : Across(dy, ring.y);
            // Display only: the free generator, never the game's.
            const uint32_t value = xRnd::std.Next();
            // With a probability of 30, halfway out (r = 0.5) the values 0 to 59 of 200 clear the
            // cell, or 30%; at the outer edge it is 15%, and up to r = 0.15 every cell goes.
            if (std::trunc(float(value % 200) * r) < grassRemoveProb)
                cell.word = 0;
        }
    grass->Update(scan);
}

}  // namespace Game
