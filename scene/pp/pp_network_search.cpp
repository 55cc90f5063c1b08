// The best-first search over a path network's nodes and portals.
#include "geometry/box.h"
#include "scene/pp/internal/pp_network_graph.h"
#include "scene/pp/internal/pp_network_scratch.h"
#include "scene/pp/pp_network.h"
#include "scene/pp/pp_network_goals.h"

namespace xPather::xNetwork {
namespace {

using xInternal::kNodeClosed;
using xInternal::kNodeOpen;
using xInternal::kStampShift;

// Stamps run from 1 to 999. The value 0 is left for a state no search has written, so the restart
// below goes to 1, not 0.
constexpr int kStampLimit = 1000;

bool Within(const Vec2& p, const Vec2& lo, const Vec2& hi)
{
    return p.x >= lo.x && p.y >= lo.y && p.x <= hi.x && p.y <= hi.y;
}

}  // namespace

void Search(eNetwork& network, int start, int target, xGoal::eGeneric& goal)
{
    const int slot = goal.handle.networkSlot;
    const int size = int(network.nodes.size());
    if (start < 0 || target < 0 || start >= size || target >= size || slot < 0 || slot >= kMaxProfiles)
        return;
    // Two far corners are put through the handle's Clip, and what comes back is the rectangle
    // Within tests. Corners left as they are exclude no node in practice.
    Vec2 lo(-1e38f, -1e38f), hi(1e38f, 1e38f);
    goal.handle.Clip(lo);
    goal.handle.Clip(hi);
    const bool heuristic = goal.UseHeuristic();

    xInternal::eSearchGraph& graph = xInternal::SearchGraph(network);
    // Any rebuild has to come before the raw pointers into records, parents and links are taken
    // further down.
    if (graph.records.size() < network.nodes.size())
        graph.Rebuild(network);
    // A new stamp makes the states of earlier searches stale without touching them. When 999
    // becomes 1000, the count restarts at 1 and every state is zeroed, or a record left from the
    // earlier stamp 1 would pass as current.
    if (++network.searchStamp >= kStampLimit) {
        network.searchStamp = 1;
        for (eNode& node : network.nodes)
            node.searchState = 0;
        for (xInternal::eSearchRecord& record : graph.records)
            record.state = 0;
    }
    const uint32_t stamp = uint32_t(network.searchStamp) << kStampShift;

    xInternal::eNetworkLease lease;
    auto& open = lease->open;
    auto& touched = lease->touched;
    // A search that stops at its goal leaves entries in the open list, so both lists are emptied
    // before use.
    open.Clear();
    touched.clear();
    eNode* nodes = network.nodes.data();
    xInternal::eSearchRecord* records = graph.records.data();
    int32_t* parents = graph.parents.data();
    const xInternal::eSearchLink* links = graph.links.data();
    const float* costs = graph.Costs(network, slot);
    const Vec2 goalCentre = nodes[target].center;
    xInternal::eSearchRecord& first = records[start];
    first.g = 0;
    parents[start] = -1;
    first.state = stamp | kNodeOpen;
    touched.push_back(start);
    open.Push(0, &first);

    while (!open.Empty()) {
        xInternal::eSearchRecord* record = open.Pop();
        record->state = (record->state & ~kNodeOpen) | kNodeClosed;
        const int id = int(record - records);
        // The goal sees the node as the search left it.
        eNode& node = nodes[id];
        node.g = record->g;
        node.parentPortal = parents[id];
        node.searchState = record->state;
        // The goal is asked when a node is taken, not when it is priced, so a cheaper route found
        // while the node waits still counts.
        if (goal.IsReached(node))
            break;
        const uint32_t end = record->first + record->count;
        for (uint32_t l = record->first; l < end; ++l)
            __builtin_prefetch(records + links[l].next);
        for (uint32_t l = record->first; l < end; ++l) {
            const int n = links[l].next;
            xInternal::eSearchRecord& next = records[n];
            // The first contact in this search resets the record and lists it in touched once.
            if ((next.state >> kStampShift) != (stamp >> kStampShift)) {
                next.g = kBlocked;
                next.state = stamp;
                touched.push_back(n);
            }
            const float candidate = costs[l] + record->g;
            // The negated test also refuses a NaN price. On an equal price the earlier parent
            // stays.
            if (!(candidate < next.g) || !Within(next.centre, lo, hi))
                continue;
            next.g = candidate;
            parents[n] = links[l].portal;
            // A price of 12 with 5 units left to the target's centre gives key 17, while g stays
            // 12.
            const float key = heuristic ? candidate + (next.centre - goalCentre).Norm() : candidate;
            if (next.state & kNodeOpen) {
                open.Update(&next, key);
            } else {
                // Most nodes put in the open list are taken later: fetch
                // what taking one reads.
                if (next.count > 0) {
                    __builtin_prefetch(&links[next.first]);
                    __builtin_prefetch(&costs[next.first]);
                }
                __builtin_prefetch(&nodes[n].g);
                __builtin_prefetch(&nodes[n].center);
                // A closed node reached more cheaply is opened again, so its neighbours get the
                // better price too.
                next.state = (next.state & ~kNodeClosed) | kNodeOpen;
                open.Push(key, &next);
            }
        }
    }
    // The nodes keep the results: a node priced but never taken keeps its
    // parent portal.
    for (const int32_t id : touched) {
        eNode& node = nodes[id];
        const xInternal::eSearchRecord& record = records[id];
        node.g = record.g;
        node.searchState = record.state;
        // A neighbour that was touched but refused has no parent from this search; its entry in
        // parents may be an older one.
        if (record.state & (kNodeOpen | kNodeClosed))
            node.parentPortal = parents[id];
    }
}

}  // namespace xPather::xNetwork
