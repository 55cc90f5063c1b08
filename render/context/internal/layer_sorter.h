#pragma once
// The layers' sorts on integer keys: each primitive's key is taken once,
// the (material flags and parameter bits, first texture) groups ranked
// among themselves, and the queue put in order by a stable radix sort.
// A sort first walks the queue in the last sort's order, taking each key
// as it goes: when every key comes after the one before it (or equals it
// and lies later in the queue) that order is the stable sort's, and is
// taken without sorting. All storage stays between frames, so a sorted
// frame allocates nothing once the queues have grown.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/render_api.h"

namespace xRender {
class ePrimitive;
}

namespace xRender::xInternal {

class RENDER_API eLayerSorter {
public:
    // By material flags, parameter bits, first texture and, with depth,
    // nearest first; equal keys keep their queue order.
    void FrontBack(std::vector<ePrimitive*>& queue, bool depth);
    // Farthest first; equal depths keep their queue order.
    void BackFront(std::vector<ePrimitive*>& queue);

    // Whether the last sort took the order before it instead of sorting.
    bool Repeated() const { return repeated_; }

private:
    // What a primitive is sorted on, as taken from it.
    struct eKey {
        uint64_t group;
        uint64_t texture;
        uint64_t depth;
    };
    struct eEntry {
        uint64_t key;
        size_t index;  // the primitive's place in the queue as it came
    };
    struct eGroup {
        uint64_t group;
        uintptr_t texture;
    };
    // Which sort the keys are for.
    enum eMode : int { NONE, FRONT_BACK, FRONT_BACK_DEPTH, BACK_FRONT };

    // The group's index in groups_, added when new.
    uint32_t GroupIndex(uint64_t group, uintptr_t texture);
    // Grows the open-addressed index of groups_ to keep it half empty.
    void Rehash(size_t slots);
    // The grouping sort's key of a primitive.
    static eKey GroupingKey(const ePrimitive& primitive, bool depth);
    // True, with the queue put in the last sort's order, when the last sort
    // was of the mode and that order is the stable order of the keys the
    // queue's primitives give now: with Grouped, the grouping key's group
    // and texture first; then depth(primitive) of each (prefetch(next)
    // asking for a primitive's lines ahead of its turn).
    template <bool Grouped, class Depth, class Prefetch>
    bool TakeLastOrder(std::vector<ePrimitive*>& queue, eMode mode, Depth depth, Prefetch prefetch);
    // Sorts entries_ by key, stably, and writes the order back to the queue.
    void SortEntries(std::vector<ePrimitive*>& queue);

    // The grouping sort's keys, by queue place.
    std::vector<eKey> keys_;
    eMode lastMode_ = NONE;
    bool repeated_ = false;
    std::vector<size_t> order_;  // by place: the last sort's queue index
    std::vector<ePrimitive*> input_;  // the queue as it came, or in the last order
    std::vector<eEntry> entries_, scratch_;
    std::vector<eGroup> groups_;
    std::vector<uint32_t> slots_;  // index + 1 into groups_, 0 when free
    std::vector<uint32_t> ranks_;  // by group index: its place in group order
};

}  // namespace xRender::xInternal
