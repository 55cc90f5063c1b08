// The land walk: the nodes a segment crosses, each charged for the length
// of the segment inside it.
#include <cmath>
#include <cstdint>

#include "base/debug.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_queries.h"
#include "scene/pp/internal/pp_land.h"
#include "scene/pp/internal/pp_math.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_profile.h"

namespace xPather {
namespace {

constexpr xDebug::eWhere kTooManyMoves{"pp_cost", 1};
constexpr const char* kTooManyMovesText =
    "eAccurateCostIntegrator: too many iterations count (please, notify engine developers)";

// Node indices are held within this, so that differences and their sums
// stay far inside 64 bits.
constexpr float kMaxNode = float(1 << 29);

const xScene::xLand::eHeightmap* standIn = nullptr;

// The node whose cell holds t (node c spans [c, c + 1) in node units):
// the floor, so that the node agrees with the boundaries the walk crosses
// on both sides of the grid's origin. Not a number gives 0.
int64_t NodeOf(float t)
{
    if (!(t > -kMaxNode))
        return t < 0 ? -int64_t(kMaxNode) : 0;
    if (t >= kMaxNode)
        return int64_t(kMaxNode);
    return int64_t(std::floor(t));
}

int Clamped(int64_t v, int size) { return v < 0 ? 0 : v >= size ? size - 1 : int(v); }

}  // namespace

namespace xInternal {

const xScene::xLand::eHeightmap* Land()
{
    if (standIn)
        return standIn;
    const xScene::xLand::eHeightmap* map = xScene::xLand::Heightmap();
    return map && !map->Empty() ? map : nullptr;
}

const xScene::xLand::eHeightmap* SetLand(const xScene::xLand::eHeightmap* land)
{
    const xScene::xLand::eHeightmap* previous = standIn;
    standIn = land;
    return previous;
}

float LandStep(const xScene::xLand::eHeightmap* land, const eProfile& profile, const Vec2& from, const Vec2& to)
{
    const float length = Distance(from, to);
    if (!land || land->Empty())
        return length;
    const xScene::xLand::eCellGrid& cells = land->LOD(0).cells;
    const float spacing = land->LOD(0).cellSize;
    const float offsetX = land->OffsetX(), offsetY = land->OffsetY();
    int64_t column = NodeOf((from.x + offsetX) / spacing), row = NodeOf((from.y + offsetY) / spacing);
    const int64_t endColumn = NodeOf((to.x + offsetX) / spacing), endRow = NodeOf((to.y + offsetY) / spacing);
    const float dx = to.x - from.x, dy = to.y - from.y;
    const int64_t stepColumn = endColumn > column ? 1 : -1, stepRow = endRow > row ? 1 : -1;
    int64_t moves = std::llabs(endColumn - column) + std::llabs(endRow - row);
    if (moves > INT32_MAX) {
        xDebug::Warning(0, kTooManyMoves, kTooManyMovesText);
        return 0;
    }
    const eProfile::ePenalties& terrain = profile.TerrainPenalties();
    const eProfile::ePenalties& slope = profile.SlopePenalties();
    // The parameters of the next column and row boundary the way the
    // segment goes (boundary c lies at c × spacing − offset), advanced by
    // one node's share as each is crossed; 2 once the end's column or row
    // is reached.
    float nextX = column != endColumn
                      ? (float(column + (stepColumn > 0 ? 1 : 0)) * spacing - offsetX - from.x) / dx
                      : 2.0f;
    float nextY = row != endRow ? (float(row + (stepRow > 0 ? 1 : 0)) * spacing - offsetY - from.y) / dy : 2.0f;
    const float deltaX = column != endColumn ? std::fabs(spacing / dx) : 0.0f;
    const float deltaY = row != endRow ? std::fabs(spacing / dy) : 0.0f;
    float sum = 0, t = 0;
    for (;;) {
        const xScene::xLand::eCell& cell = cells.At(Clamped(column, cells.Width()), Clamped(row, cells.Height()));
        const float terrainCost = terrain[size_t(cell.PPClass())], slopeCost = slope[size_t(cell.SlopeClass())];
        if (terrainCost < 0 || slopeCost < 0)
            return kBlocked;
        const float m = 1 + terrainCost + slopeCost;
        if (column == endColumn && row == endRow)
            return sum + m * (1 - t) * length;
        if (moves-- <= 0)
            break;
        const float tx = column != endColumn ? nextX : 2.0f;
        const float ty = row != endRow ? nextY : 2.0f;
        float crossing;
        // A tie moves the column.
        if (tx <= ty) {
            crossing = tx;
            column += stepColumn;
            nextX += deltaX;
        } else {
            crossing = ty;
            row += stepRow;
            nextY += deltaY;
        }
        if (crossing > 0 && crossing < 1) {
            sum += m * (crossing - t) * length;
            t = crossing;
        }
    }
    xDebug::Warning(0, kTooManyMoves, kTooManyMovesText);
    return sum;
}

}  // namespace xInternal

eAccurateCostIntegrator::eAccurateCostIntegrator(const eHandle& handle, const Vec2& start)
    : handle(handle), previous(start), land_(xInternal::Land())
{
}

eAccurateCostIntegrator::~eAccurateCostIntegrator() = default;

float eAccurateCostIntegrator::Step(const Vec2& p)
{
    const Vec2 from = previous;
    previous = p;
    return handle.profile ? xInternal::LandStep(land_, *handle.profile, from, p) : xInternal::Distance(from, p);
}

}  // namespace xPather
