#pragma once
// The storage of network searches, one set per search depth: a search or
// path build takes the set of its depth while it runs, so that one started
// from inside a goal has its own open list and crossings. Sets keep their
// room from search to search.
//
//     xPather::xInternal::eNetworkLease lease;
//     lease->open.Push(0, &record);
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/priority_queue.h"
#include "geometry/vec2.h"
#include "scene/pp/internal/pp_network_graph.h"
#include "scene/pp/pp_network.h"
#include "scene/scene_api.h"

namespace xPather::xInternal {

// The searchState bits of a node.
constexpr uint32_t kNodePlace = (1u << 20) - 1;
constexpr uint32_t kNodeOpen = 1u << 20;
constexpr uint32_t kNodeClosed = 1u << 21;
constexpr int kStampShift = 22;

struct eRecordPlace {
    static size_t Get(const eSearchRecord& record) { return record.state & kNodePlace; }
    static void Set(eSearchRecord& record, size_t place)
    {
        record.state = (record.state & ~kNodePlace) | uint32_t(place);
    }
};

// A place the path crosses: a portal segment, or a point (direction 0).
struct eCrossing {
    const xNetwork::eNode* node = nullptr;
    Vec2 origin{0, 0};
    Vec2 direction{0, 0};
    float t = 0.5f;
    float cost = 0;

    Vec2 Point() const
    {
        Vec2 p = origin;
        return p.DisplaceU(direction, t);
    }
};

struct eNetworkScratch {
    ePriorityQueue<float, eSearchRecord, eRecordPlace> open{512};
    // The nodes whose state the running search set.
    std::vector<int32_t> touched;
    std::vector<eCrossing> crossings;
};

class SCENE_API eNetworkLease {
public:
    eNetworkLease();
    ~eNetworkLease();
    eNetworkLease(const eNetworkLease&) = delete;
    eNetworkLease& operator=(const eNetworkLease&) = delete;

    eNetworkScratch* operator->() const { return scratch_; }

    // The sets in use now.
    static size_t Depth();

private:
    eNetworkScratch* scratch_;
};

}  // namespace xPather::xInternal
