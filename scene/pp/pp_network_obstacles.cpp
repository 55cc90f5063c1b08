// The obstacles of a path network: outlines entered into the cells, the
// obstacles of entities and of the terrain, switching them off, the
// changes waiting for the next search and the blocked-position test.
#include <algorithm>
#include <cmath>

#include "geometry/bounding_object.h"
#include "scene/entity/entity.h"
#include "scene/land/land_heightmap.h"
#include "scene/pp/internal/pp_land.h"
#include "scene/pp/internal/pp_network_geometry.h"
#include "scene/pp/internal/pp_network_graph.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_network.h"
#include "scene/pp/pp_profile.h"

namespace xPather::xNetwork {

using namespace xInternal;

namespace {

bool Inside(const eCellBox& inner, const eCellBox& outer)
{
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// Drops every box inside another one; of equal boxes the first stays.
template <class T, class In>
void DropContained(std::vector<T>& boxes, In inside)
{
    std::vector<T> kept;
    for (size_t i = 0; i < boxes.size(); ++i) {
        bool contained = false;
        for (size_t j = 0; j < boxes.size() && !contained; ++j) {
            if (i == j || !inside(boxes[i], boxes[j]))
                continue;
            // Equal boxes: only the later one goes.
            contained = !inside(boxes[j], boxes[i]) || j < i;
        }
        if (!contained)
            kept.push_back(boxes[i]);
    }
    boxes.swap(kept);
}

struct eSquare {
    int x, y, side;
};

bool SquareInside(const eSquare& a, const eSquare& b)
{
    return a.x >= b.x && a.y >= b.y && a.x + a.side <= b.x + b.side && a.y + a.side <= b.y + b.side;
}

int PowerOfTwoAtLeast(int v)
{
    int k = 1;
    while (k < v && k < (1 << 30))
        k <<= 1;
    return k;
}

int AlignDown(int v, int k) { return v >= 0 ? v / k * k : -((-v + k - 1) / k) * k; }

}  // namespace

void eNetwork::AddEdge(eObstacle& obstacle, int slot, const Vec2& from, const Vec2& to)
{
    int cx0 = CellIndex(from.x, bounds.min.x), cx1 = CellIndex(to.x, bounds.min.x);
    int cy0 = CellIndex(from.y, bounds.min.y), cy1 = CellIndex(to.y, bounds.min.y);
    if (cx0 > cx1)
        std::swap(cx0, cx1);
    if (cy0 > cy1)
        std::swap(cy0, cy1);
    cx1 = std::min(cx1, width - 1);
    cy1 = std::min(cy1, height - 1);
    cx0 = std::min(cx0, width - 1);
    cy0 = std::min(cy0, height - 1);
    for (int y = cy0; y <= cy1; ++y)
        for (int x = cx0; x <= cx1; ++x) {
            Vec2 a = from, b = to;
            const Vec2 min = CellMin(x, y);
            if (!ClipToBox(a, b, min, min + Vec2(grid, grid)))
                continue;
            Cell(x, y)->edges.push_back({a, b - a, slot});
            obstacle.x0 = int16_t(std::min<int>(obstacle.x0, x));
            obstacle.y0 = int16_t(std::min<int>(obstacle.y0, y));
            obstacle.x1 = int16_t(std::max<int>(obstacle.x1, x));
            obstacle.y1 = int16_t(std::max<int>(obstacle.y1, y));
        }
}

int eNetwork::AddOutline(const xGeometry::eBoundingObject* shape, const eCosts& costs, bool ownsShape)
{
    lastObstacle = -1;
    if (!shape || width == 0)
        return -1;
    std::vector<Vec2> outline = Outline(*shape, clearance);
    if (outline.size() < 3)
        return -1;
    const size_t n = outline.size();
    bool clockwise = false;
    float area = 0;
    for (size_t k = 0; k < n; ++k) {
        const Vec2& a = outline[k];
        clockwise = clockwise || Cross(outline[(k + 1) % n] - a, outline[(k + 2) % n] - a) < 0;
        area += Cross(a, outline[(k + 1) % n]);
    }
    // Reported by the caller once the obstacle is in place; turned round
    // here, so that the partition sees the outside where it is.
    if (clockwise) {
        orderFault = true;
        if (area < 0)
            std::reverse(outline.begin(), outline.end());
    }
    int slot;
    if (!freeObstacles.empty()) {
        slot = freeObstacles.back();
        freeObstacles.pop_back();
    } else {
        slot = int(obstacles.size());
        obstacles.emplace_back();
    }
    lastObstacle = slot;
    eObstacle& obstacle = obstacles[size_t(slot)];
    obstacle = eObstacle();
    xGeometry::eBox2 box{outline[0], outline[0]};
    for (const Vec2& p : outline)
        box.IncludeXY(p);
    obstacle.x0 = int16_t(std::min(CellIndex(box.min.x, bounds.min.x), width - 1));
    obstacle.y0 = int16_t(std::min(CellIndex(box.min.y, bounds.min.y), height - 1));
    obstacle.x1 = int16_t(std::min(CellIndex(box.max.x, bounds.min.x), width - 1));
    obstacle.y1 = int16_t(std::min(CellIndex(box.max.y, bounds.min.y), height - 1));
    obstacle.cost = costs;
    if (ownsShape) {
        obstacle.ownedShape.reset(shape->Clone());
        obstacle.shape = obstacle.ownedShape.get();
        obstacle.flags = eObstacle::eOwnsShape | eObstacle::eTerrain;
    } else
        obstacle.shape = shape;
    obstacle.box = box;
    for (size_t k = 0; k < n; ++k)
        AddEdge(obstacle, slot, outline[k], outline[(k + 1) % n]);
    obstacle.outline = std::move(outline);
    for (int y = obstacle.y0; y <= obstacle.y1; ++y)
        for (int x = obstacle.x0; x <= obstacle.x1; ++x)
            Cell(x, y)->obstacles.push_back(slot);
    dirtyBoxes.push_back({obstacle.x0, obstacle.y0, obstacle.x1, obstacle.y1});
    return slot;
}

int eNetwork::AddEntityObstacle(const xGeometry::eBoundingObject* shape, xEntity::eEntity* owner, eObstacleId id)
{
    lastObstacle = -1;
    if (id == eObstacleId())
        return -1;
    eCosts costs{};
    bool matters = false;
    for (int s = 0; s < profileCount; ++s) {
        costs[size_t(s)] = profiles[size_t(s)]->ObstacleCost(id);
        matters = matters || costs[size_t(s)] > 0;
    }
    if (!matters)
        return -1;
    const int slot = AddOutline(shape, costs, false);
    if (slot < 0)
        return slot;
    eObstacle& obstacle = obstacles[size_t(slot)];
    obstacle.classFlags = ObstacleDescriptor(id).flags.Bits();
    obstacle.owner = owner;
    if (owner && owner->IsActor()) {
        eHandle handle(owner);
        handle.Init();
        if (handle.NetworkSlot() >= 0)
            obstacle.flags |= eObstacle::eActor;
    }
    return slot;
}

void eNetwork::RemoveObstacle(int slot)
{
    if (!Obstacle(slot))
        return;
    eObstacle& obstacle = obstacles[size_t(slot)];
    for (int y = obstacle.y0; y <= obstacle.y1; ++y)
        for (int x = obstacle.x0; x <= obstacle.x1; ++x) {
            eCell& cell = *Cell(x, y);
            const auto at = std::find(cell.obstacles.begin(), cell.obstacles.end(), slot);
            if (at != cell.obstacles.end())
                cell.obstacles.erase(at);
            std::erase_if(cell.edges, [slot](const eEdge& e) { return e.owner == slot; });
        }
    dirtyBoxes.push_back({obstacle.x0, obstacle.y0, obstacle.x1, obstacle.y1});
    obstacle = eObstacle();
    freeObstacles.push_back(slot);
}

void eNetwork::DisableObstacle(int slot, bool disabled)
{
    if (!Obstacle(slot))
        return;
    eObstacle& obstacle = obstacles[size_t(slot)];
    obstacle.flags = uint8_t(disabled ? obstacle.flags | eObstacle::eDisabled : obstacle.flags & ~eObstacle::eDisabled);
    for (int y = obstacle.y0; y <= obstacle.y1; ++y)
        for (int x = obstacle.x0; x <= obstacle.x1; ++x) {
            const eCell& cell = *Cell(x, y);
            for (int id : cell.nodes) {
                eNode& node = nodes[size_t(id)];
                if (!obstacle.Contains(node.center))
                    continue;
                NodeCost(node, cell);
                for (int p : node.portals) {
                    PortalCost(portals[size_t(p)]);
                    if (searchGraph)
                        searchGraph->RefreshPortal(*this, p);
                }
            }
        }
}

bool eNetwork::IsBlocked(const eHandle& handle, const Vec2& p) const
{
    const int slot = handle.NetworkSlot();
    if (width == 0 || slot < 0 || slot >= kMaxProfiles || !(p.x >= bounds.min.x) || !(p.y >= bounds.min.y))
        return false;
    const float tx = (p.x - bounds.min.x) / grid, ty = (p.y - bounds.min.y) / grid;
    if (!(tx < float(width)) || !(ty < float(height)))
        return false;
    for (int s : Cell(int(tx), int(ty))->obstacles) {
        const eObstacle& obstacle = obstacles[size_t(s)];
        if (obstacle.Disabled() || (obstacle.owner && obstacle.owner == handle.Entity()))
            continue;
        if ((obstacle.classFlags & handle.IgnoredObstacles().Bits()) != 0)
            continue;
        if (obstacle.cost[size_t(slot)] >= kBlocked && obstacle.Contains(p))
            return true;
    }
    return false;
}

bool eNetwork::SquareCosts(int x, int y, eCosts& costs) const
{
    costs.fill(0);
    const xScene::xLand::eHeightmap* land = xPather::xInternal::Land();
    if (!land)
        return false;
    const xScene::xLand::eCellGrid& grid = land->LOD(0).cells;
    if (x < 0 || y < 0 || x >= grid.Width() || y >= grid.Height())
        return false;
    const xScene::xLand::eCell& cell = grid.At(x, y);
    float high = 0;
    for (int s = 0; s < profileCount; ++s) {
        const eProfile& profile = *profiles[size_t(s)];
        const int terrain = cell.PPClass();
        const float t = profile.TerrainPenalty(terrain);
        const float slope = terrain == 4 || terrain == 5 ? 0.0f : profile.SlopePenalty(cell.SlopeClass());
        costs[size_t(s)] = t < 0 || slope < 0 ? kBlocked : t + slope + 1.0f;
        high = std::max(high, costs[size_t(s)]);
    }
    return std::fabs(high - 1.0f) > 1e-5f;
}

void eNetwork::TerrainObstacle(int x0, int y0, int x1, int y1, const eCosts& costs)
{
    const xScene::xLand::eHeightmap* land = xPather::xInternal::Land();
    const float spacing = land->LOD(0).cellSize;
    const Vec2 offset(land->OffsetX(), land->OffsetY());
    xGeometry::eBoundingTemplate<xGeometry::eBox2> box;
    box.min = Vec2(float(x0) * spacing - offset.x + clearance, float(y0) * spacing - offset.y + clearance);
    box.max = Vec2(float(x1) * spacing - offset.x - clearance, float(y1) * spacing - offset.y - clearance);
    AddOutline(&box, costs, true);
}

// Whether the square of side nodes from (x, y) is terrain as a whole, with
// its costs; the parts that are not merged become obstacles.
bool eNetwork::TerrainSquare(int x, int y, int side, eCosts& costs)
{
    const xScene::xLand::eCellGrid& grid = xPather::xInternal::Land()->LOD(0).cells;
    if (x >= grid.Width() || y >= grid.Height() || int64_t(x) + side <= 0 || int64_t(y) + side <= 0) {
        costs.fill(0);
        return false;
    }
    if (side == 1)
        return SquareCosts(x, y, costs);
    const int h = side / 2;
    const int at[4][2] = {{x, y}, {x + h, y}, {x, y + h}, {x + h, y + h}};
    eCosts quarter[4];
    bool terrain[4];
    for (int q = 0; q < 4; ++q)
        terrain[q] = TerrainSquare(at[q][0], at[q][1], h, quarter[q]);
    if (terrain[0] && terrain[1] && terrain[2] && terrain[3] && quarter[0] == quarter[1] &&
        quarter[0] == quarter[2] && quarter[0] == quarter[3]) {
        costs = quarter[0];
        return true;
    }
    bool consumed[4] = {};
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 3}, std::pair{2, 3}, std::pair{0, 2}}) {
        if (!terrain[a] || !terrain[b] || consumed[a] || consumed[b] || quarter[a] != quarter[b])
            continue;
        TerrainObstacle(std::min(at[a][0], at[b][0]), std::min(at[a][1], at[b][1]),
                        std::max(at[a][0], at[b][0]) + h, std::max(at[a][1], at[b][1]) + h, quarter[a]);
        consumed[a] = consumed[b] = true;
    }
    for (int q = 0; q < 4; ++q)
        if (terrain[q] && !consumed[q])
            TerrainObstacle(at[q][0], at[q][1], at[q][0] + h, at[q][1] + h, quarter[q]);
    return false;
}

void eNetwork::BuildTerrain()
{
    const xScene::xLand::eHeightmap* land = xPather::xInternal::Land();
    if (!land)
        return;
    const xScene::xLand::eCellGrid& grid = land->LOD(0).cells;
    const int side = PowerOfTwoAtLeast(std::max(grid.Width(), grid.Height()));
    eCosts costs;
    // Terrain over the whole map is an obstacle too.
    if (TerrainSquare(0, 0, side, costs))
        TerrainObstacle(0, 0, side, side, costs);
}

void eNetwork::ReevaluateLand()
{
    const xScene::xLand::eHeightmap* land = xPather::xInternal::Land();
    if (!land) {
        landscapeChanges.clear();
        return;
    }
    const float spacing = land->LOD(0).cellSize;
    const Vec2 offset(land->OffsetX(), land->OffsetY());
    // Far corners are held a little beyond the map, NaN at its origin.
    const xScene::xLand::eCellGrid& grid = land->LOD(0).cells;
    const float far = float(std::max(grid.Width(), grid.Height()) + 2);
    auto node = [&](float v, float o) {
        const float t = std::round((v + o) / spacing);
        return t > far ? int(far) : t > -far ? int(t) : t <= -far ? -int(far) : 0;
    };
    std::vector<eSquare> squares;
    for (const xGeometry::eBox2& box : landscapeChanges) {
        const int x0 = node(box.min.x, offset.x), y0 = node(box.min.y, offset.y);
        const int x1 = node(box.max.x, offset.x), y1 = node(box.max.y, offset.y);
        const int k = PowerOfTwoAtLeast(std::max({x1 - x0, y1 - y0, 1}));
        const int X = AlignDown(x0, k), Y = AlignDown(y0, k);
        squares.push_back({X, Y, k});
        if (x1 >= X + k)
            squares.push_back({X + k, Y, k});
        if (y1 >= Y + k)
            squares.push_back({X, Y + k, k});
        if (x1 >= X + k && y1 >= Y + k)
            squares.push_back({X + k, Y + k, k});
    }
    DropContained(squares, SquareInside);
    auto world = [&](const eSquare& s) {
        return xGeometry::eBox2{
            Vec2(float(s.x) * spacing - offset.x, float(s.y) * spacing - offset.y),
            Vec2(float(s.x + s.side) * spacing - offset.x, float(s.y + s.side) * spacing - offset.y)};
    };
    const size_t queued = squares.size();
    for (const eObstacle& obstacle : obstacles) {
        if (!obstacle.Terrain() || obstacle.outline.empty())
            continue;
        const xGeometry::eBox2& b = obstacle.box;
        for (size_t i = 0; i < queued; ++i) {
            const xGeometry::eBox2 w = world(squares[i]);
            if (!(b.min.x < w.max.x && w.min.x < b.max.x && b.min.y < w.max.y && w.min.y < b.max.y))
                continue;
            if (!(b.min.x >= w.min.x && b.min.y >= w.min.y && b.max.x <= w.max.x && b.max.y <= w.max.y)) {
                const int x0 = node(b.min.x, offset.x), y0 = node(b.min.y, offset.y);
                const int x1 = node(b.max.x, offset.x), y1 = node(b.max.y, offset.y);
                const int k = PowerOfTwoAtLeast(std::max({x1 - x0, y1 - y0, 1}));
                squares.push_back({AlignDown(x0, k), AlignDown(y0, k), k});
            }
            break;
        }
    }
    DropContained(squares, SquareInside);
    for (size_t slot = 0; slot < obstacles.size(); ++slot) {
        const eObstacle& obstacle = obstacles[slot];
        if (!obstacle.Terrain() || obstacle.outline.empty())
            continue;
        for (const eSquare& s : squares) {
            xGeometry::eBox2 w = world(s);
            w.min += Vec2(1, 1);
            w.max -= Vec2(1, 1);
            const xGeometry::eBox2& b = obstacle.box;
            if (w.min.x <= b.max.x && b.min.x <= w.max.x && w.min.y <= b.max.y && b.min.y <= w.max.y) {
                RemoveObstacle(int(slot));
                break;
            }
        }
    }
    for (const eSquare& s : squares) {
        eCosts costs;
        if (TerrainSquare(s.x, s.y, s.side, costs))
            TerrainObstacle(s.x, s.y, s.x + s.side, s.y + s.side, costs);
    }
    landscapeChanges.clear();
}

void eNetwork::ApplyPendingChanges()
{
    if (dirtyBoxes.empty() && landscapeChanges.empty())
        return;
    if (!landscapeChanges.empty())
        ReevaluateLand();
    if (dirtyBoxes.size() >= 2)
        DropContained(dirtyBoxes, Inside);
    const std::vector<eCellBox> boxes = std::move(dirtyBoxes);
    dirtyBoxes.clear();
    for (const eCellBox& box : boxes)
        RebuildBox(box);
}

}  // namespace xPather::xNetwork
