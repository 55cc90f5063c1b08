// The search's compact copy of a network's nodes and portals.
#include "scene/pp/internal/pp_network_graph.h"

#include <algorithm>

namespace xPather::xInternal {
namespace {

constexpr uint32_t kNoLink = ~0u;

}  // namespace

void eSearchGraph::Resize(size_t nodes, size_t portals)
{
    if (records.size() < nodes) {
        records.resize(nodes);
        parents.resize(nodes, -1);
    }
    if (linkOf_.size() < portals)
        linkOf_.resize(portals, {kNoLink, kNoLink});
}

void eSearchGraph::Emit(const xNetwork::eNetwork& network, int id)
{
    const xNetwork::eNode& node = network.nodes[size_t(id)];
    eSearchRecord& record = records[size_t(id)];
    record.centre = node.center;
    record.first = uint32_t(links.size());
    record.count = uint32_t(node.portals.size());
    for (int p : node.portals) {
        const xNetwork::ePortal& portal = network.portals[size_t(p)];
        const bool far = portal.node0 != id;
        linkOf_[size_t(p)][far ? 1 : 0] = uint32_t(links.size());
        links.push_back({far ? portal.node0 : portal.node1, p});
        for (size_t s = 0; s < costs_.size(); ++s)
            if (used_[s])
                costs_[s].push_back(portal.cost[s]);
    }
}

void eSearchGraph::Rebuild(const xNetwork::eNetwork& network)
{
    links.clear();
    for (auto& slot : costs_)
        slot.clear();
    linkOf_.assign(network.portals.size(), {kNoLink, kNoLink});
    Resize(network.nodes.size(), network.portals.size());
    links.reserve(network.portals.size() * 2);
    for (size_t id = 0; id < network.nodes.size(); ++id)
        Emit(network, int(id));
}

void eSearchGraph::RefreshBox(const xNetwork::eNetwork& network, const xNetwork::eCellBox& box)
{
    Resize(network.nodes.size(), network.portals.size());
    const size_t live = network.portals.size() * 2;
    for (int y = box.y0 - 1; y <= box.y1 + 1; ++y)
        for (int x = box.x0 - 1; x <= box.x1 + 1; ++x)
            if (const xNetwork::eCell* cell = network.Cell(x, y))
                for (int id : cell->nodes)
                    Emit(network, id);
    // Runs left behind by refreshed nodes are dropped once they outweigh
    // the live ones.
    if (links.size() > 2 * live + 4096)
        Rebuild(network);
}

void eSearchGraph::RefreshPortal(const xNetwork::eNetwork& network, int portal)
{
    if (portal < 0 || size_t(portal) >= linkOf_.size())
        return;
    const xNetwork::ePortal& p = network.portals[size_t(portal)];
    for (uint32_t link : linkOf_[size_t(portal)]) {
        if (link == kNoLink || link >= links.size() || links[link].portal != portal)
            continue;
        for (size_t s = 0; s < costs_.size(); ++s)
            if (used_[s])
                costs_[s][link] = p.cost[s];
    }
}

const float* eSearchGraph::Costs(const xNetwork::eNetwork& network, int slot)
{
    std::vector<float>& costs = costs_[size_t(slot)];
    if (!used_[size_t(slot)]) {
        used_[size_t(slot)] = true;
        costs.resize(links.size());
        for (size_t l = 0; l < links.size(); ++l)
            costs[l] = network.portals[size_t(links[l].portal)].cost[size_t(slot)];
    }
    return costs.data();
}

eSearchGraph& SearchGraph(xNetwork::eNetwork& network)
{
    if (!network.searchGraph) {
        network.searchGraph = std::make_unique<eSearchGraph>();
        network.searchGraph->Rebuild(network);
    }
    return *network.searchGraph;
}

}  // namespace xPather::xInternal
