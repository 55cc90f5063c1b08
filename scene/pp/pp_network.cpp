// A path network: its profile slots, the grid of cells and the partition
// of each cell into nodes.
#include "scene/pp/pp_network.h"

#include <cmath>
#include <cstdlib>

#include "base/debug.h"
#include "base/format.h"
#include "loombase/randomizer.h"
#include "scene/pp/internal/pp_network_geometry.h"
#include "scene/pp/internal/pp_network_graph.h"
#include "scene/pp/internal/pp_settings.h"
#include "scene/pp/pp_profile.h"
#include "scene/pp/pp_profiles.h"

namespace xPather::xNetwork {

using namespace xInternal;

namespace {

constexpr xDebug::eWhere kTooMany{"pp_network", 1};
constexpr xDebug::eWhere kBadGrid{"pp_network", 2};
// The 16-bit cell fields hold this many cells a side.
constexpr float kMaxCells = 32767;

}  // namespace

// The partition of one cell, built from its clipped edges; splitters are
// drawn from a generator of the network and cell, so that every run and
// every peer cuts a cell alike.
struct eCellBuilder {
    eNetwork& network;
    eCell& cell;
    xRnd::eRandomizer generator;

    // Walks down from the child reference at to an open leaf and hangs the edge's line there.
    // While the tree is built, an open leaf is a child without kInner. A cut edge goes down both
    // sides and may therefore add several lines; an edge already on a line adds none.
    void Insert(const eEdge& edge, uint32_t at, int parent, uint32_t& childRef)
    {
        if (!(at & eBspNode::kInner)) {
            eBspNode line = LineOf(edge.start, edge.direction);
            line.parent = parent;
            cell.bsp.push_back(line);
            // childRef must not refer into cell.bsp, since the push_back above may have moved its
            // elements; InsertChild passes a local for this reason.
            childRef = eBspNode::kInner | uint32_t(cell.bsp.size() - 1);
            return;
        }
        const int index = int(at & ~eBspNode::kInner);
        eEdge neg, pos;
        switch (Classify(cell.bsp[size_t(index)], edge, neg, pos)) {
        case eOnLine:
            return;
        case eNonPositive:
            InsertChild(edge, index, false);
            return;
        case ePositive:
            InsertChild(edge, index, true);
            return;
        case eCut:
            InsertChild(neg, index, false);
            InsertChild(pos, index, true);
            return;
        }
    }
    void InsertChild(const eEdge& edge, int index, bool positive)
    {
        uint32_t child = positive ? cell.bsp[size_t(index)].positive : cell.bsp[size_t(index)].nonPositive;
        Insert(edge, child, index, child);
        // The vector may have grown: write through the index.
        (positive ? cell.bsp[size_t(index)].positive : cell.bsp[size_t(index)].nonPositive) = child;
    }

    // Lower is better: the imbalance between the sides plus two for each edge cut. Three edges on
    // one side, one on the other and one cut give 2 + 2 = 4. Edges on the line cost nothing.
    int Score(const eBspNode& line, const std::vector<eEdge>& edges, size_t skip) const
    {
        int neg = 0, pos = 0, cuts = 0;
        eEdge a, b;
        for (size_t k = 0; k < edges.size(); ++k) {
            if (k == skip)
                continue;
            switch (Classify(line, edges[k], a, b)) {
            case eNonPositive: ++neg; break;
            case ePositive: ++pos; break;
            case eCut: ++cuts; break;
            case eOnLine: break;
            }
        }
        return std::abs(neg - pos) + 2 * cuts;
    }

    // Picks a splitter, adds its line to the tree, then repeats with the edges left on either
    // side. The splitter and the edges on its line drop out at each level, which ends the
    // recursion.
    void Partition(const std::vector<eEdge>& edges)
    {
        if (edges.empty())
            return;
        size_t best = 0;
        int bestScore = 10000;
        auto consider = [&](size_t k) {
            const int score = Score(LineOf(edges[k].start, edges[k].direction), edges, k);
            if (score < bestScore) {
                bestScore = score;
                best = k;
            }
        };
        // Scoring one candidate visits all edges, so small sets try each edge while larger ones
        // try four draws, which may repeat. Edge 0 stays the choice if no score is below 10000.
        if (edges.size() < 8)
            for (size_t k = 0; k < edges.size(); ++k)
                consider(k);
        else
            for (int k = 0; k < 4; ++k)
                consider(generator.Next() % edges.size());
        const eEdge& splitter = edges[best];
        if (cell.bsp.empty()) {
            eBspNode root = LineOf(splitter.start, splitter.direction);
            cell.bsp.push_back(root);
        } else {
            uint32_t root = eBspNode::kInner;
            Insert(splitter, root, 0, root);
        }
        const eBspNode line = LineOf(splitter.start, splitter.direction);
        std::vector<eEdge> negative, positive;
        eEdge a, b;
        for (size_t k = 0; k < edges.size(); ++k) {
            if (k == best)
                continue;
            switch (Classify(line, edges[k], a, b)) {
            case eNonPositive: negative.push_back(edges[k]); break;
            case ePositive: positive.push_back(edges[k]); break;
            case eCut:
                negative.push_back(a);
                positive.push_back(b);
                break;
            case eOnLine: break;
            }
        }
        Partition(negative);
        Partition(positive);
    }
};

bool eObstacle::Contains(const Vec2& p) const
{
    const size_t n = outline.size();
    if (n < 3)
        return false;
    for (size_t k = 0; k < n; ++k) {
        const Vec2& a = outline[k];
        const Vec2& b = outline[(k + 1) % n];
        // The cross product is the edge length times the distance from the edge, so scaling by the
        // length makes the tolerance a distance of 1e-6. For the edge (0, 0) to (10, 0), the point
        // (5, -0.1) gives -1, below -0.00001, and is outside.
        if (Cross(b - a, p - a) < -1e-6f * (b - a).Norm())
            return false;
    }
    return true;
}

float eObstacle::MaxCost(int slots) const
{
    // Without profile slots there is no cost to compare, and the obstacle counts as blocking.
    if (slots <= 0)
        return kBlocked;
    float high = cost[0];
    for (int s = 1; s < slots; ++s)
        high = std::max(high, cost[size_t(s)]);
    return high;
}

eNetwork::eNetwork() = default;

eNetwork::eNetwork(int index, const string& name, const xGeometry::eBox2& bounds)
    : index(index), name(name), bounds(bounds)
{
    for (const std::unique_ptr<eProfile>& profile : eProfiles::Get().Profiles()) {
        if (!profile->usesNetwork || profile->networkName != name)
            continue;
        if (!Assign(profile.get())) {
            xDebug::Warning(0, kTooMany,
                            format("Too many profiles assigned to network '%1%' (%2% max)") % name % kMaxProfiles);
            // Once one profile finds no slot the later ones would not either, so the warning
            // appears once.
            break;
        }
    }
}

eNetwork::~eNetwork()
{
    // The profiles still in the table must not point at a network that is
    // gone; the table may have gone first.
    const eProfiles* table = eProfiles::GM_Find();
    if (!table)
        return;
    for (const std::unique_ptr<eProfile>& profile : table->Profiles())
        if (profile->network == this) {
            profile->network = nullptr;
            profile->NetworkSlot(-1);
        }
}

// Links both ways: the network keeps the pointer and the profile learns its network and slot,
// which the destructor undoes. A larger radius reaches clearance only at the next Build.
bool eNetwork::Assign(eProfile* profile)
{
    if (profileCount >= kMaxProfiles)
        return false;
    profiles[size_t(profileCount)] = profile;
    profile->network = this;
    profile->NetworkSlot(int8_t(profileCount));
    maxRadius = std::max(maxRadius, profile->radius);
    ++profileCount;
    searchGraph.reset();
    return true;
}

void eNetwork::Build()
{
    // Set before the obstacles are entered, so it already covers the largest profile radius.
    clearance = maxRadius + 0.005f;
    searchGraph.reset();
    // Nodes, portals, obstacles and cells refer to one another by index, so they are emptied
    // together with their free lists; keeping one would leave stale ids.
    nodes.clear();
    freeNodes.clear();
    portals.clear();
    freePortals.clear();
    obstacles.clear();
    freeObstacles.clear();
    cells.clear();
    dirtyBoxes.clear();
    lastNode = lastPortal = lastObstacle = -1;
    width = height = 0;
    nodes.reserve(size_t(std::max(0, int32_t(xPather::xInternal::pnetPreallocateNodes))));
    portals.reserve(size_t(std::max(0, int32_t(xPather::xInternal::pnetPreallocatePortals))));
    grid = xPather::xInternal::pnetGridSize;
    // The extra cell gives points on the upper bounds a place: 100 units at a cell size of 10 make
    // 11 cells, and the coordinate 100 falls into cell 10.
    const float w = (bounds.max.x - bounds.min.x) / grid + 1, h = (bounds.max.y - bounds.min.y) / grid + 1;
    if (!(grid > 0) || !std::isfinite(grid)) {
        xDebug::Warning(0, kBadGrid, format("Network '%1%': cell size %2% must be positive") % name % grid);
        return;
    }
    // Written as a negation so that NaN fails too, as do reversed bounds that bring a side below
    // 1. On this return width and height are still 0, so Cell gives null and NodeId gives -1.
    if (!(w >= 1 && h >= 1 && w <= kMaxCells && h <= kMaxCells)) {
        xDebug::Warning(0, kBadGrid,
                        format("Network '%1%': a grid of %2% x %3% cells is beyond %4% a side") % name % w % h %
                            int(kMaxCells));
        return;
    }
    width = int(w);
    height = int(h);
    cells.assign(size_t(width) * size_t(height), eCell());
    if (zoneObstacles)
        zoneObstacles();
    BuildTerrain();
    // Everything is built below; the boxes the obstacles queued are done.
    dirtyBoxes.clear();
    // Three passes in this order: linking joins nodes of neighbouring cells, so all cells need
    // their nodes first, and the portal costs follow once linking has gone over the whole grid.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            BuildCell(x, y);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            LinkCell(x, y);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            CellPortalCosts(x, y);
}

void eNetwork::LinkCell(int x, int y)
{
    InnerPortals(x, y);
    NeighbourPortals(x, y, true);
    NeighbourPortals(x, y, false);
    NodeCosts(x, y);
}

// Null outside the grid, otherwise a pointer into the row-by-row array, which Build replaces.
eCell* eNetwork::Cell(int x, int y)
{
    return x < 0 || y < 0 || x >= width || y >= height ? nullptr : &cells[size_t(y) * size_t(width) + size_t(x)];
}

const eCell* eNetwork::Cell(int x, int y) const { return const_cast<eNetwork*>(this)->Cell(x, y); }

Vec2 eNetwork::CellMin(int x, int y) const
{
    return Vec2(bounds.min.x + float(x) * grid, bounds.min.y + float(y) * grid);
}

int eNetwork::CellIndex(float v, float min) const
{
    // Values below min and NaN fail the test and give 0; the upper clamp keeps the conversion to
    // int in range. The result can still lie beyond the grid's width or height. With min 0 and a
    // cell size of 10, 25 gives 2 and -3 gives 0.
    const float t = (v - min) / grid;
    return t > 0 ? int(std::min(t, kMaxCells)) : 0;
}

// Clips the cell's outline edges against the blocking obstacles, partitions the cell by what
// remains and gives each open leaf a node. The cell must come with empty bsp and nodes, or
// Partition would extend the old tree.
void eNetwork::BuildCell(int x, int y)
{
    eCell& cell = *Cell(x, y);
    // Clipping works on a copy, so the cell keeps its full edges.
    std::vector<eEdge> scratch = cell.edges;
    for (int slot : cell.obstacles) {
        const eObstacle& obstacle = obstacles[size_t(slot)];
        if (obstacle.Actor())
            continue;
        // An obstacle may hide the edges inside it if it blocks every slot. Where some profile can
        // pass, the borders inside still separate different costs and must remain.
        bool blocksAll = true;
        for (int s = 0; s < profileCount; ++s)
            blocksAll = blocksAll && obstacle.cost[size_t(s)] >= kBlocked;
        if (!blocksAll)
            continue;
        const size_t count = scratch.size();
        // count limits the walk while second pieces are appended; the size test is needed as well,
        // because erasing can shrink the list below count.
        for (size_t k = 0; k < count && k < scratch.size(); ++k) {
            const eEdge edge = scratch[k];
            const float len2 = edge.direction.Norm2();
            if (edge.owner == slot || len2 == 0)
                continue;
            const Vec2 mid = edge.start + edge.direction * 0.5f;
            const float dx = std::max({obstacle.box.min.x - mid.x, 0.0f, mid.x - obstacle.box.max.x});
            const float dy = std::max({obstacle.box.min.y - mid.y, 0.0f, mid.y - obstacle.box.max.y});
            // The distance from the box to the edge's midpoint is compared with the whole length
            // although the edge reaches just half of it, so no touching edge is skipped. An edge
            // of length 4 with the box 3 away is still clipped, as 9 < 16.
            if (!(dx * dx + dy * dy < len2))
                continue;
            eEdge pieces[2];
            const int n = ClipEdge(edge, obstacle.outline, slot, pieces);
            if (n == 0) {
                scratch.erase(scratch.begin() + std::ptrdiff_t(k));
                // The next edge has moved into this place. At k = 0 the unsigned value wraps and
                // the loop's increment brings it back to 0.
                --k;
                continue;
            }
            scratch[k] = pieces[0];
            if (n == 2)
                scratch.push_back(pieces[1]);
        }
    }
    // Within a network different cells get different seeds: x stays below 65599 and the sum fits
    // in 32 bits for any permitted grid.
    const uint32_t seed = uint32_t(index) * 0x9e3779b9u ^ (uint32_t(y) * 65599u + uint32_t(x));
    eCellBuilder builder{*this, cell, {seed, 0}};
    builder.Partition(scratch);
    if (cell.bsp.empty()) {
        const Vec2 min = CellMin(x, y);
        // NodeId needs a line to start from, so an undivided cell gets one lying a cell's width to
        // its left. Both children name the same node, so the side does not matter.
        cell.bsp.push_back(LineOf(Vec2(min.x - grid, min.y), Vec2(0, 1)));
        const int id = AllocNode(x, y, 0);
        cell.bsp[0].nonPositive = cell.bsp[0].positive = uint32_t(id);
        cell.nodes.push_back(id);
        return;
    }
    for (size_t i = 0; i < cell.bsp.size(); ++i)
        for (const bool positive : {false, true}) {
            // The reference stays valid across AllocNode, which may grow nodes but does not touch
            // bsp. The line's index becomes the node's region.
            uint32_t& child = positive ? cell.bsp[i].positive : cell.bsp[i].nonPositive;
            if (child & eBspNode::kInner)
                continue;
            child = uint32_t(AllocNode(x, y, uint32_t(i)));
            cell.nodes.push_back(int(child));
        }
}

// Takes the most recently freed id before growing the list. Growing may move the nodes, so
// references to them must not be held across a call.
int eNetwork::AllocNode(int x, int y, uint32_t region)
{
    int id;
    if (!freeNodes.empty()) {
        id = freeNodes.back();
        freeNodes.pop_back();
    } else {
        id = int(nodes.size());
        nodes.emplace_back();
    }
    lastNode = id;
    eNode& node = nodes[size_t(id)];
    // A reused slot still holds its old portals and search state; the reset clears them.
    node = eNode();
    node.region = region;
    node.cellX = int16_t(x);
    node.cellY = int16_t(y);
    node.cost.fill(1.0f);
    // A node without portals stays at its cell's centre.
    node.center = CellMin(x, y) + Vec2(grid * 0.5f, grid * 0.5f);
    return id;
}

int eNetwork::NodeId(const Vec2& p) const
{
    // The negated comparisons turn NaN away too. Testing before the conversion to int matters, as
    // -0.5 would otherwise be cut to cell 0.
    if (width == 0 || !(p.x >= bounds.min.x) || !(p.y >= bounds.min.y))
        return -1;
    const float tx = (p.x - bounds.min.x) / grid, ty = (p.y - bounds.min.y) / grid;
    if (!(tx < float(width)) || !(ty < float(height)))
        return -1;
    const eCell& cell = *Cell(int(tx), int(ty));
    if (cell.bsp.empty())
        return -1;
    const eBspNode* line = &cell.bsp[0];
    for (;;) {
        // Points exactly on a line belong to its non-positive side, so a point has one node.
        const uint32_t child = Value(*line, p) <= 0 ? line->nonPositive : line->positive;
        if (!(child & eBspNode::kInner))
            return int(child);
        line = &cell.bsp[child & ~eBspNode::kInner];
    }
}

// The pointer goes stale when nodes grows or is cleared; the id from NodeId survives growth.
const eNode* eNetwork::GetNode(const Vec2& p) const
{
    const int id = NodeId(p);
    return id < 0 ? nullptr : &nodes[size_t(id)];
}

const eObstacle* eNetwork::Obstacle(int slot) const
{
    // An empty outline marks a free slot, which is reported like an index out of range.
    if (slot < 0 || size_t(slot) >= obstacles.size() || obstacles[size_t(slot)].outline.empty())
        return nullptr;
    return &obstacles[size_t(slot)];
}

}  // namespace xPather::xNetwork
