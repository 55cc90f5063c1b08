// The portals of a path network, the costs of its nodes and portals, and
// the rebuild of a box of cells.
#include <algorithm>
#include <cmath>

#include "geometry/edge2.h"
#include "scene/pp/internal/pp_network_geometry.h"
#include "scene/pp/internal/pp_network_graph.h"
#include "scene/pp/pp_network.h"

namespace xPather::xNetwork {

using namespace xInternal;

namespace {

// Part of a segment that falls into one leaf of a cell's tree. Pieces fills in the geometry and
// the node; s0 and s1 stay 0 until MatchPieces projects the piece onto its line.
struct ePiece {
    Vec2 start;
    Vec2 direction;
    float s0 = 0, s1 = 0;
    int node = -1;
};

// The pieces of the segment in the leaves below child.
void Pieces(const eCell& cell, uint32_t child, const eEdge& segment, std::vector<ePiece>& out)
{
    if (!(child & eBspNode::kInner)) {
        out.push_back({segment.start, segment.direction, 0, 0, int(child)});
        return;
    }
    const eBspNode& line = cell.bsp[child & ~eBspNode::kInner];
    eEdge neg, pos;
    switch (Classify(line, segment, neg, pos)) {
    // A segment lying along a dividing line belongs to neither side and yields no piece.
    case eOnLine: return;
    case eNonPositive: Pieces(cell, line.nonPositive, segment, out); return;
    case ePositive: Pieces(cell, line.positive, segment, out); return;
    case eCut:
        Pieces(cell, line.nonPositive, neg, out);
        Pieces(cell, line.positive, pos, out);
        return;
    }
}

}  // namespace

// Takes a freed id if there is one, otherwise grows the list, and enters the portal in both nodes.
// Growing may move the portals, so references to them don't survive this call.
int eNetwork::AllocPortal(int node0, int node1, const Vec2& start, const Vec2& direction)
{
    int id;
    if (!freePortals.empty()) {
        id = freePortals.back();
        freePortals.pop_back();
    } else {
        id = int(portals.size());
        portals.emplace_back();
    }
    lastPortal = id;
    ePortal& portal = portals[size_t(id)];
    // Wipes what the id's last user left behind, costs included, since CellPortalCosts skips a
    // portal that already has a cost.
    portal = ePortal();
    portal.node0 = node0;
    portal.node1 = node1;
    portal.start = start;
    portal.direction = direction;
    nodes[size_t(node0)].portals.push_back(id);
    nodes[size_t(node1)].portals.push_back(id);
    return id;
}

namespace {

// Matches the pieces of the two sides along the line from origin with unit
// direction u; a portal wherever two overlap by more than the tolerance.
void MatchPieces(const Vec2& origin, const Vec2& u, std::vector<ePiece>& a, std::vector<ePiece>& b,
                 std::vector<ePortal>& out)
{
    out.clear();
    for (std::vector<ePiece>* side : {&a, &b}) {
        for (ePiece& p : *side) {
            p.s0 = Dot(p.start - origin, u);
            p.s1 = Dot(p.start + p.direction - origin, u);
            if (p.s0 > p.s1)
                std::swap(p.s0, p.s1);
        }
        std::stable_sort(side->begin(), side->end(), [](const ePiece& l, const ePiece& r) { return l.s0 < r.s0; });
    }
    size_t i = 0, j = 0;
    // Both lists are sorted by s0 and walked together. Pieces 0-4 and 4-10 against 0-6 and 6-10
    // give the portals 0-4, 4-6 and 6-10.
    while (i < a.size() && j < b.size()) {
        const ePiece& p = a[i];
        const ePiece& q = b[j];
        if (q.s0 + kTolerance < p.s1 && p.s0 + kTolerance < q.s1) {
            const float from = std::max(p.s0, q.s0), to = std::min(p.s1, q.s1);
            ePortal portal;
            portal.node0 = p.node;
            portal.node1 = q.node;
            portal.start = origin + u * from;
            portal.direction = u * (to - from);
            out.push_back(portal);
        }
        // The piece that ends first can't meet anything further on, while the other may still
        // overlap the next one.
        if (p.s1 < q.s1)
            ++i;
        else
            ++j;
    }
}

}  // namespace

void eNetwork::AddPortals(const std::vector<ePortal>& found)
{
    for (const ePortal& p : found)
        AllocPortal(p.node0, p.node1, p.start, p.direction);
}

// Links the nodes within one cell. For each dividing line it finds the stretch that really divides
// the cell, sends it down the subtrees on both sides and joins the leaves that face each other
// across it.
void eNetwork::InnerPortals(int x, int y)
{
    const eCell& cell = *Cell(x, y);
    if (cell.nodes.size() < 2)
        return;
    const Vec2 min = CellMin(x, y), max = min + Vec2(grid, grid);
    const Vec2 centre = min + Vec2(grid * 0.5f, grid * 0.5f);
    std::vector<ePiece> negative, positive;
    std::vector<ePortal> found;
    for (size_t i = cell.bsp.size(); i-- > 0;) {
        const eBspNode& line = cell.bsp[i];
        const Vec2 normal(line.a, line.b);
        const Vec2 u = normal.Left();
        const Vec2 foot = centre - normal * Value(line, centre);
        // Measured from the point of the line nearest the centre, 1.5 grid each way is more than
        // the cell's half diagonal of 0.71 grid, so the box does the trimming.
        Vec2 from = foot - u * (1.5f * grid), to = foot + u * (1.5f * grid);
        if (!ClipToBox(from, to, min, max))
            continue;
        // To the side of every ancestor line this line hangs on.
        bool empty = false;
        // Climbs from parent to parent up to the root at index 0. The signs are turned so that
        // this line's side is positive: d0 = -1 and d1 = 3 then move from a quarter of the way
        // towards to.
        for (size_t child = i; child != 0 && !empty;) {
            const size_t parent = size_t(cell.bsp[child].parent);
            const eBspNode& up = cell.bsp[parent];
            const bool onPositive = up.positive == (eBspNode::kInner | uint32_t(child));
            float d0 = Value(up, from), d1 = Value(up, to);
            if (!onPositive) {
                d0 = -d0;
                d1 = -d1;
            }
            // Keep d ≥ 0 (the side this line lies on).
            if (d0 < 0 && d1 < 0)
                empty = true;
            else if (d0 < 0)
                from = from + (to - from) * (d0 / (d0 - d1));
            else if (d1 < 0)
                to = from + (to - from) * (d0 / (d0 - d1));
            child = parent;
        }
        if (empty || (to - from).Norm2() <= kTolerance * kTolerance)
            continue;
        const eEdge stretch{from, to - from, -1};
        negative.clear();
        positive.clear();
        Pieces(cell, line.nonPositive, stretch, negative);
        Pieces(cell, line.positive, stretch, positive);
        MatchPieces(from, u, negative, positive, found);
        AddPortals(found);
    }
}

// Links the cell to its right or upper neighbour along their shared border. A cell off the grid or
// without a tree is skipped, as Pieces would have no root to start from.
void eNetwork::NeighbourPortals(int x, int y, bool right)
{
    const eCell* a = Cell(x, y);
    const eCell* b = right ? Cell(x + 1, y) : Cell(x, y + 1);
    if (!a || !b || a->bsp.empty() || b->bsp.empty())
        return;
    const Vec2 min = CellMin(x, y);
    const Vec2 start = right ? Vec2(min.x + grid, min.y) : Vec2(min.x, min.y + grid);
    const Vec2 u = right ? Vec2(0, 1) : Vec2(1, 0);
    const eEdge border{start, u * grid, -1};
    std::vector<ePiece> first, second;
    Pieces(*a, eBspNode::kInner, border, first);
    Pieces(*b, eBspNode::kInner, border, second);
    std::vector<ePortal> found;
    MatchPieces(start, u, first, second, found);
    AddPortals(found);
}

// Starts at 1 and adds the costs of the obstacles that contain the node's centre, capped at
// kBlocked, so the centre has to be set beforehand.
void eNetwork::NodeCost(eNode& node, const eCell& cell) const
{
    node.cost.fill(1.0f);
    for (int slot : cell.obstacles) {
        const eObstacle& obstacle = obstacles[size_t(slot)];
        // A switched-off obstacle costs nothing until it is switched on.
        if (obstacle.Disabled() || !obstacle.Contains(node.center))
            continue;
        for (size_t s = 0; s < node.cost.size(); ++s)
            node.cost[s] = std::min(node.cost[s] + obstacle.cost[s], kBlocked);
        // A blocking obstacle that isn't an actor ends the sum, and those after it in the cell's
        // list are not added.
        if (obstacle.MaxCost(profileCount) >= kBlocked && !obstacle.Actor())
            break;
    }
}

// Moves each node to the mean of its portals' midpoints, weighted by length, then prices it.
// Portals of length 2 at x = 0 and length 6 at x = 4 give x = 24 / 8 = 3. All portals of the cell
// must exist by now.
void eNetwork::NodeCosts(int x, int y)
{
    const eCell& cell = *Cell(x, y);
    for (int id : cell.nodes) {
        eNode& node = nodes[size_t(id)];
        Vec2 sum(0, 0);
        float total = 0;
        for (int p : node.portals) {
            const ePortal& portal = portals[size_t(p)];
            const float length = portal.direction.Norm();
            sum += (portal.start + portal.direction * 0.5f) * length;
            total += length;
        }
        // A node without portals keeps its cell's centre.
        if (total > 1e-5f)
            node.center = sum / total;
        NodeCost(node, cell);
    }
}

// Prices the way from centre to centre through the portal, bending at X, which is kept off the
// portal's outer twentieths. Distances 3 and 4 with node costs 1 and 2 give 3 + 8 = 11. A blocked
// node on either side blocks the portal.
void eNetwork::PortalCost(ePortal& portal) const
{
    const eNode& n0 = nodes[size_t(portal.node0)];
    const eNode& n1 = nodes[size_t(portal.node1)];
    float t = 0.05f, unused;
    if (xGeometry::IntersectingLines(portal.start, portal.direction, n0.center, n1.center - n0.center, t, unused))
        t = std::clamp(t, 0.05f, 0.95f);
    else
        t = 0.05f;
    const Vec2 X = portal.start + portal.direction * t;
    const float d0 = (n0.center - X).Norm(), d1 = (n1.center - X).Norm();
    for (size_t s = 0; s < portal.cost.size(); ++s)
        portal.cost[s] = n0.cost[s] < kBlocked && n1.cost[s] < kBlocked ? d0 * n0.cost[s] + d1 * n1.cost[s] : kBlocked;
}

void eNetwork::CellPortalCosts(int x, int y)
{
    for (int id : Cell(x, y)->nodes)
        for (int p : nodes[size_t(id)].portals) {
            ePortal& portal = portals[size_t(p)];
            // All zeros means not priced yet. A portal is met from both of its nodes, and this
            // test spares the second calculation.
            if (std::all_of(portal.cost.begin(), portal.cost.end(), [](float c) { return c == 0; }))
                PortalCost(portal);
        }
}

// Takes the portals leading into one cell off the lists of its neighbour's nodes. The portals
// themselves are freed by ReleaseCell, which has to run later because it clears the node links and
// cell positions read here.
void eNetwork::DropPortalsInto(int x, int y, int intoX, int intoY)
{
    const eCell* cell = Cell(x, y);
    if (!cell)
        return;
    for (int id : cell->nodes) {
        std::vector<int>& list = nodes[size_t(id)].portals;
        std::erase_if(list, [&](int p) {
            const ePortal& portal = portals[size_t(p)];
            const int other = portal.node0 == id ? portal.node1 : portal.node0;
            return other >= 0 && nodes[size_t(other)].cellX == intoX && nodes[size_t(other)].cellY == intoY;
        });
    }
}

void eNetwork::ReleaseCell(int x, int y)
{
    eCell& cell = *Cell(x, y);
    cell.bsp.clear();
    for (int id : cell.nodes) {
        eNode& node = nodes[size_t(id)];
        for (int p : node.portals) {
            ePortal& portal = portals[size_t(p)];
            // Already freed through its other node; a second entry in freePortals would hand the
            // same id out twice.
            if (portal.node0 < 0)
                continue;
            portal.node0 = portal.node1 = -1;
            freePortals.push_back(p);
        }
        node = eNode();
        freeNodes.push_back(id);
    }
    cell.nodes.clear();
}

// Rebuilds the cells of the box and their links to the cells around it. Each stage runs over the
// whole box before the next starts, because it reads what the one before left in neighbouring
// cells.
void eNetwork::RebuildBox(const eCellBox& box)
{
    if (width == 0)
        return;
    // A box wholly off the grid is pulled onto the border cells: with a width of 10, columns 12 to
    // 15 become column 9.
    const int x0 = std::clamp(box.x0, 0, width - 1), x1 = std::clamp(box.x1, 0, width - 1);
    const int y0 = std::clamp(box.y0, 0, height - 1), y1 = std::clamp(box.y1, 0, height - 1);
    if (x1 < x0 || y1 < y0)
        return;
    // The cells around the box stay, so their nodes must forget portals whose ids are about to be
    // reused.
    for (int x = x0; x <= x1; ++x) {
        DropPortalsInto(x, y0 - 1, x, y0);
        DropPortalsInto(x, y1 + 1, x, y1);
    }
    for (int y = y0; y <= y1; ++y) {
        DropPortalsInto(x0 - 1, y, x0, y);
        DropPortalsInto(x1 + 1, y, x1, y);
    }
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            ReleaseCell(x, y);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            BuildCell(x, y);
    // Linking just upwards and to the right handles a border between two cells of the box once.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            InnerPortals(x, y);
            NeighbourPortals(x, y, false);
            NeighbourPortals(x, y, true);
        }
    // The row below and the column to the left link into the box from outside, as the loop above
    // doesn't reach those two borders.
    for (int x = x0; x <= x1; ++x)
        NeighbourPortals(x, y0 - 1, false);
    for (int y = y0; y <= y1; ++y)
        NeighbourPortals(x0 - 1, y, true);
    // Centres depend on the complete set of portals, and portal costs on the centres and costs of
    // both nodes, hence this order.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            NodeCosts(x, y);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            CellPortalCosts(x, y);
    // The search graph, if there is one, comes last so that it sees the finished nodes, portals
    // and costs.
    if (searchGraph)
        searchGraph->RefreshBox(*this, {x0, y0, x1, y1});
}

}  // namespace xPather::xNetwork
