#pragma once
// The layers' sorts on integer keys: each primitive's key is taken once,
// the (material flags and parameter bits, first texture) groups ranked
// among themselves, and the queue put in order by a stable radix sort.
// A queue whose keys come in the same order as at the last sort takes the
// last sort's order again without sorting: a stable sort's order follows
// from the sequence of keys alone. Each key is compared with the last
// sort's key at its place as it is taken, and takes that place. All storage stays between frames, so a
// sorted frame allocates nothing once the queues have grown.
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
    // Starts a key pass of count keys for the mode: the last sort's keys
    // can be compared only when it was of the same mode and count.
    void BeginKeys(size_t count, eMode mode);
    // The key at its place, noting whether it differs from the last sort's.
    void TakeKey(size_t at, const eKey& key);
    // True, with the queue put in the last order, when the key pass found
    // the last sort's keys and mode; else keys_ stay for the next sort's
    // test.
    bool Repeat(std::vector<ePrimitive*>& queue, eMode mode);
    // Sorts entries_ by key, stably, and writes the order back to the queue.
    void SortEntries(std::vector<ePrimitive*>& queue);

    // This sort's keys once the key pass is done, the last sort's before.
    std::vector<eKey> keys_;
    eMode lastMode_ = NONE;
    bool comparable_ = false;
    uint64_t differs_ = 0;
    bool repeated_ = false;
    std::vector<size_t> order_;  // by place: the last sort's queue index
    std::vector<ePrimitive*> input_;
    std::vector<eEntry> entries_, scratch_;
    std::vector<eGroup> groups_;
    std::vector<uint32_t> slots_;  // index + 1 into groups_, 0 when free
    std::vector<uint32_t> ranks_;  // by group index: its place in group order
};

}  // namespace xRender::xInternal
