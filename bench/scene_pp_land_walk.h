/*
 * Prices a straight segment over the LOD 0 nodes: each node crossed adds the length inside it
 * times 1 + terrain + slope penalty, and a negative penalty ends the walk with Impassable.
 * Positions are fractions t of the segment, 0 at from and 1 at to.
 */
#pragma once
// The pather benchmarks' hand-written land walk: t of the next column and
// row boundary kept and advanced by a constant step (the classic incremental
// DDA); the same charge per node as the pather's walk.
#include <cmath>
#include <cstdlib>

#include "geometry/vec2.h"
#include "scene/land/land_heightmap.h"
#include "scene/pp/pp_profile.h"

namespace xSceneBench {

inline float GridWalk(const xScene::xLand::eHeightmap& land, const xPather::eProfile& profile, const Vec2& from,
               const Vec2& to)
{
    const xScene::xLand::eCellGrid& cells = land.LOD(0).cells;
    const float s = land.LOD(0).cellSize;
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    int x = int(std::floor(from.x / s)), y = int(std::floor(from.y / s));
    const int ex = int(std::floor(to.x / s)), ey = int(std::floor(to.y / s));
    const int sx = ex > x ? 1 : -1, sy = ey > y ? 1 : -1;
    // The value 2 lies past the end, so an axis without movement is not crossed. With s = 0.5 and
    // x from 0.2 to 1.4, the first crossing is 0.3 / 1.2 = 0.25 and the next 0.4167 later.
    const float deltaX = dx != 0 ? std::fabs(s / dx) : 2, deltaY = dy != 0 ? std::fabs(s / dy) : 2;
    float nextX = dx != 0 ? (float(x + (sx > 0)) * s - from.x) / dx : 2;
    float nextY = dy != 0 ? (float(y + (sy > 0)) * s - from.y) / dy : 2;
    float t = 0, sum = 0;
    for (int moves = std::abs(ex - x) + std::abs(ey - y);; --moves) {
        const xScene::xLand::eCell cell = cells.At(x, y);
        const float terrain = profile.TerrainPenalty(cell), slope = profile.SlopePenalty(cell);
        if (terrain < 0 || slope < 0)
            return xPather::eProfile::Impassable;
        const float m = 1 + terrain + slope;
        if ((x == ex && y == ey) || moves <= 0)
            return sum + m * (1 - t) * length;
        const float tx = x != ex ? nextX : 2, ty = y != ey ? nextY : 2;
        float crossing;
        if (tx <= ty) {
            crossing = tx;
            nextX += deltaX;
            x += sx;
        } else {
            crossing = ty;
            nextY += deltaY;
            y += sy;
        }
        // A crossing outside this range changes node without a charge, and the last node takes all
        // that remains up to t = 1.
        if (crossing > 0 && crossing < 1) {
            sum += m * (crossing - t) * length;
            t = crossing;
        }
    }
}

}  // namespace xSceneBench
