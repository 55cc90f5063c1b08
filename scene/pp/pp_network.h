#pragma once
// A path network: the scene area cut into square cells, each cell split
// around the enlarged obstacle outlines into convex nodes, neighbouring
// nodes joined by portals. Every node and portal carries one cost per
// profile slot of the network; 100000 or more blocks that profile.
//
//     xPather::xNetwork::eNetwork network(0, "n", bounds);   // takes the profiles naming "n"
//     network.Build();
//     const xPather::xNetwork::eNode* node = network.GetNode(Vec2(15, 15));
//     int slot = network.AddOutline(&circle, costs, false);    // queues its cells
//     network.ApplyPendingChanges();
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/string.h"
#include "geometry/box.h"
#include "geometry/vec2.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}
namespace xGeometry {
class eBoundingObject;
}

namespace xPather {
class eHandle;
class eProfile;
namespace xInternal {
class eSearchGraph;
}
}  // namespace xPather

namespace xPather::xNetwork {

constexpr int kMaxProfiles = 8;
constexpr float kBlocked = 100000.0f;
using eCosts = std::array<float, kMaxProfiles>;

// One obstacle in one network; the slot is its index in the network.
struct SCENE_API eObstacle {
    enum : uint8_t { eOwnsShape = 1, eActor = 2, eDisabled = 4, eTerrain = 8 };

    // Null for terrain obstacles.
    xEntity::eEntity* owner = nullptr;
    // The bounding object the outline was made from; owned when eOwnsShape.
    const xGeometry::eBoundingObject* shape = nullptr;
    std::shared_ptr<const xGeometry::eBoundingObject> ownedShape;
    eCosts cost{};
    // The enlarged convex outline, counter-clockwise; empty for a free slot.
    std::vector<Vec2> outline;
    xGeometry::eBox2 box{Vec2(0, 0), Vec2(0, 0)};
    // The cells the obstacle is registered in, inclusive.
    int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    uint16_t classFlags = 0;
    uint8_t flags = 0;

    bool Disabled() const { return (flags & eDisabled) != 0; }
    bool Actor() const { return (flags & eActor) != 0; }
    bool Terrain() const { return (flags & eTerrain) != 0; }
    // Points on the outline count as inside.
    bool Contains(const Vec2& p) const;
    float MaxCost(int slots) const;
};

// A piece of obstacle outline inside one cell; start + direction = end.
struct eEdge {
    Vec2 start;
    Vec2 direction;
    int owner = -1;
};

// One splitting line a·x + b·y + c = 0; (a, b) points to the right of the
// splitting edge. A child with bit 31 set is a further line, else a node id.
struct eBspNode {
    static constexpr uint32_t kInner = 0x80000000u;
    float a = 0, b = 0, c = 0;
    uint32_t nonPositive = 0;
    uint32_t positive = 0;
    int parent = 0;
};

struct eCell {
    std::vector<int> obstacles;
    std::vector<eEdge> edges;
    std::vector<eBspNode> bsp;
    std::vector<int> nodes;
};

struct eNode {
    static constexpr uint32_t kReleased = 0x3fffffffu;
    static constexpr int16_t kNoCell = -2000;

    std::vector<int> portals;
    float g = 0;
    int parentPortal = -1;
    // Bits 22..31 search stamp, 21 closed, 20 open, 0..19 open-list index.
    uint32_t searchState = 0;
    // Bits 0..29: the line whose child this node is; all set when released.
    uint32_t region = kReleased;
    int16_t cellX = kNoCell, cellY = kNoCell;
    Vec2 center{0, 0};
    eCosts cost{};

    bool Released() const { return (region & kReleased) == kReleased; }
};

struct ePortal {
    int node0 = -1, node1 = -1;
    eCosts cost{};
    Vec2 start{0, 0};
    Vec2 direction{0, 0};
};

struct eCellBox {
    int x0, y0, x1, y1;
};

class SCENE_API eNetwork {
public:
    // Takes the slots of the profiles that name the network (at most 8,
    // then a warning) over the bounds; Build makes the graph.
    eNetwork(int index, const string& name, const xGeometry::eBox2& bounds);
    // A network without profiles over the bounds, for callers that add
    // profiles themselves through Assign.
    eNetwork();
    ~eNetwork();
    eNetwork(const eNetwork&) = delete;
    eNetwork& operator=(const eNetwork&) = delete;

    // Gives the profile the next slot; false when all 8 are taken.
    bool Assign(eProfile* profile);
    // Builds the whole network: the zone obstacles, the terrain obstacles
    // and every cell. A bad cell size or a grid beyond 32767 cells a side
    // is reported and leaves the network without cells.
    void Build();
    // Rebuilds the partition, nodes, portals and costs of the cells.
    void RebuildBox(const eCellBox& box);

    // The node whose region holds p, or null outside the grid.
    const eNode* GetNode(const Vec2& p) const;
    int NodeId(const Vec2& p) const;

    // The obstacle of bounding object shape with its costs; the slot, or -1
    // for a shape without outline. The cells are queued for a rebuild.
    int AddOutline(const xGeometry::eBoundingObject* shape, const eCosts& costs, bool ownsShape);
    // The obstacle of an entity's zone; -1 for class 255 and for a class
    // that costs nothing to every profile.
    int AddEntityObstacle(const xGeometry::eBoundingObject* shape, xEntity::eEntity* owner, eObstacleId id);
    void RemoveObstacle(int slot);
    // Recomputes the costs the obstacle influences, without rebuilding.
    void DisableObstacle(int slot, bool disabled);
    void OnLandscapeChanged(const xGeometry::eBox2& box) { landscapeChanges.push_back(box); }
    // Re-evaluates changed land and rebuilds queued cells.
    void ApplyPendingChanges();
    // Whether an obstacle of p's cell blocks the handle there.
    bool IsBlocked(const eHandle& handle, const Vec2& p) const;

    // Writes the cost maps and "network-dump.log"; false when a file fails.
    bool Dump() const;
    // The text of "network-dump.log".
    string DumpText() const;

    const eObstacle* Obstacle(int slot) const;
    int Slots() const { return profileCount; }
    float CellSize() const { return grid; }
    eCell* Cell(int x, int y);
    const eCell* Cell(int x, int y) const;

    int index = 0;
    string name;
    float maxRadius = 0;
    float clearance = 0.005f;
    xGeometry::eBox2 bounds{Vec2(0, 0), Vec2(0, 0)};
    int searchStamp = 0;
    std::array<eProfile*, kMaxProfiles> profiles{};
    int profileCount = 0;
    std::vector<eNode> nodes;
    std::vector<int> freeNodes;
    int lastNode = -1;
    std::vector<ePortal> portals;
    std::vector<int> freePortals;
    int lastPortal = -1;
    std::vector<eObstacle> obstacles;
    std::vector<int> freeObstacles;
    int lastObstacle = -1;
    std::vector<eCell> cells;
    int width = 0, height = 0;
    std::vector<eCellBox> dirtyBoxes;
    std::vector<xGeometry::eBox2> landscapeChanges;
    // Set when an outline came clockwise; whoever added it reports it.
    bool orderFault = false;
    // Enters the zone obstacles at build, when set.
    std::function<void()> zoneObstacles;
    // The searches' compact copy of the nodes and portals, made by the
    // first search after a build and kept in step with every change.
    std::unique_ptr<xInternal::eSearchGraph> searchGraph;

private:
    friend struct eCellBuilder;

    void BuildCell(int x, int y);
    void LinkCell(int x, int y);
    void InnerPortals(int x, int y);
    void NeighbourPortals(int x, int y, bool right);
    void NodeCosts(int x, int y);
    void NodeCost(eNode& node, const eCell& cell) const;
    void PortalCost(ePortal& portal) const;
    void CellPortalCosts(int x, int y);
    int AllocNode(int x, int y, uint32_t region);
    int AllocPortal(int node0, int node1, const Vec2& start, const Vec2& direction);
    void AddPortals(const std::vector<ePortal>& found);
    void ReleaseCell(int x, int y);
    void DropPortalsInto(int x, int y, int intoX, int intoY);
    void AddEdge(eObstacle& obstacle, int slot, const Vec2& from, const Vec2& to);
    int CellIndex(float v, float min) const;
    Vec2 CellMin(int x, int y) const;

    // Terrain.
    bool TerrainSquare(int x, int y, int side, eCosts& costs);
    void TerrainObstacle(int x0, int y0, int x1, int y1, const eCosts& costs);
    bool SquareCosts(int x, int y, eCosts& costs) const;
    void BuildTerrain();
    void ReevaluateLand();

    float grid = 10.0f;
};

}  // namespace xPather::xNetwork
