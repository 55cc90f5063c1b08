// The best-first search over a path network's nodes and portals.
#include "geometry/box.h"
#include "scene/pp/internal/pp_network_scratch.h"
#include "scene/pp/pp_network.h"
#include "scene/pp/pp_network_goals.h"

namespace xPather::xNetwork {
namespace {

using xInternal::kNodeClosed;
using xInternal::kNodeOpen;
using xInternal::kStampShift;

constexpr int kStampLimit = 1000;

bool Within(const Vec2& p, const Vec2& lo, const Vec2& hi)
{
    return p.x >= lo.x && p.y >= lo.y && p.x <= hi.x && p.y <= hi.y;
}

}  // namespace

void Search(eNetwork& network, int start, int target, xGoal::eGeneric& goal)
{
    const int slot = goal.handle.networkSlot;
    const int count = int(network.nodes.size());
    if (start < 0 || target < 0 || start >= count || target >= count || slot < 0 || slot >= kMaxProfiles)
        return;
    Vec2 lo(-1e38f, -1e38f), hi(1e38f, 1e38f);
    goal.handle.Clip(lo);
    goal.handle.Clip(hi);
    const bool heuristic = goal.UseHeuristic();

    if (++network.searchStamp >= kStampLimit) {
        network.searchStamp = 1;
        for (eNode& node : network.nodes)
            node.searchState = 0;
    }
    const uint32_t stamp = uint32_t(network.searchStamp) << kStampShift;

    xInternal::eNetworkLease lease;
    auto& open = lease->open;
    open.Clear();
    eNode* nodes = network.nodes.data();
    const Vec2 goalCentre = nodes[target].center;
    eNode& first = nodes[start];
    first.g = 0;
    first.parentPortal = -1;
    first.searchState = stamp | kNodeOpen;
    open.Push(0, &first);

    while (!open.Empty()) {
        eNode* node = open.Pop();
        node->searchState = (node->searchState & ~kNodeOpen) | kNodeClosed;
        if (goal.IsReached(*node))
            return;
        const int id = int(node - nodes);
        for (int p : node->portals) {
            const ePortal& portal = network.portals[size_t(p)];
            eNode& next = nodes[portal.node0 == id ? portal.node1 : portal.node0];
            if ((next.searchState >> kStampShift) != (stamp >> kStampShift)) {
                next.g = kBlocked;
                next.searchState = stamp;
            }
            const float candidate = portal.cost[size_t(slot)] + node->g;
            if (!(candidate < next.g) || !Within(next.center, lo, hi))
                continue;
            next.g = candidate;
            next.parentPortal = p;
            const float key = heuristic ? candidate + (next.center - goalCentre).Norm() : candidate;
            if (next.searchState & kNodeOpen) {
                open.Update(&next, key);
            } else {
                next.searchState = (next.searchState & ~kNodeClosed) | kNodeOpen;
                open.Push(key, &next);
            }
        }
    }
}

}  // namespace xPather::xNetwork
