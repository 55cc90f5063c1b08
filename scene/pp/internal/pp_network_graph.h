#pragma once
// The search's compact copy of a network: one small record per node (its
// g, its search state and its centre), and each node's portals as one run
// of links holding the neighbour's id and the portal's cost, so that
// pricing a node's neighbours reads a few neighbouring lines in place of a
// portal and a node each. The network keeps the copy in step as it changes
// (rebuilt cells, switched obstacles); the search writes its results back
// into the nodes it touched.
//
//     xPather::xInternal::eSearchGraph& graph = xPather::xInternal::SearchGraph(network);
//     const float* costs = graph.Costs(network, slot);
#include <array>
#include <cstdint>
#include <vector>

#include "geometry/vec2.h"
#include "scene/pp/pp_network.h"
#include "scene/scene_api.h"

namespace xPather::xInternal {

struct eSearchRecord {
    float g = 0;
    // As the node's searchState.
    uint32_t state = 0;
    Vec2 centre{0, 0};
    // The node's links: links[first .. first + count).
    uint32_t first = 0, count = 0;
};

struct eSearchLink {
    int32_t next;
    int32_t portal;
};

class SCENE_API eSearchGraph {
public:
    // Copies every node and portal of the network.
    void Rebuild(const xNetwork::eNetwork& network);
    // Copies again the nodes of the cells in the box (the cells' neighbours
    // included) and the portals they touch.
    void RefreshBox(const xNetwork::eNetwork& network, const xNetwork::eCellBox& box);
    // Copies again the costs of one portal.
    void RefreshPortal(const xNetwork::eNetwork& network, int portal);
    // The link costs of a profile slot, copied on first use.
    const float* Costs(const xNetwork::eNetwork& network, int slot);

    std::vector<eSearchRecord> records;
    std::vector<int32_t> parents;
    std::vector<eSearchLink> links;

private:
    void Emit(const xNetwork::eNetwork& network, int id);
    void Resize(size_t nodes, size_t portals);

    // The slots searched so far have their costs copied.
    std::array<std::vector<float>, xNetwork::kMaxProfiles> costs_;
    std::array<bool, xNetwork::kMaxProfiles> used_{};
    // The two links of each portal: seen from node0, from node1.
    std::vector<std::array<uint32_t, 2>> linkOf_;
};

// The network's copy, made or remade when it is missing.
SCENE_API eSearchGraph& SearchGraph(xNetwork::eNetwork& network);

}  // namespace xPather::xInternal
