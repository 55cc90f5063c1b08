#pragma once
// The layers' sorts on integer keys: each primitive's key is taken once,
// the (material flags and parameter bits, first texture) groups ranked
// among themselves, and the queue put in order by a stable radix sort.
// All storage stays between frames, so a sorted frame allocates nothing
// once the queues have grown.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace xRender {
class ePrimitive;
}

namespace xRender::xInternal {

class eLayerSorter {
public:
    // By material flags, parameter bits, first texture and, with depth,
    // nearest first; equal keys keep their queue order.
    void FrontBack(std::vector<ePrimitive*>& queue, bool depth);
    // Farthest first; equal depths keep their queue order.
    void BackFront(std::vector<ePrimitive*>& queue);

private:
    struct eEntry {
        uint64_t key;
        ePrimitive* primitive;
    };
    struct eGroup {
        uint64_t group;
        uintptr_t texture;
    };

    // The group's index in groups_, added when new.
    uint32_t GroupIndex(uint64_t group, uintptr_t texture);
    // Grows the open-addressed index of groups_ to keep it half empty.
    void Rehash(size_t slots);
    // Sorts entries_ by key, stably, and writes the order back to the queue.
    void SortEntries(std::vector<ePrimitive*>& queue);

    std::vector<eEntry> entries_, scratch_;
    std::vector<eGroup> groups_;
    std::vector<uint32_t> slots_;  // index + 1 into groups_, 0 when free
    std::vector<uint32_t> ranks_;  // by group index: its place in group order
};

}  // namespace xRender::xInternal
