#pragma once
// The areas of a storage by id: a slot per id (null for a free one) and the
// lowest id that may be free.
//
//     xSpatial::eAreaCache cache;
//     int32_t id = cache.Allocate(&area);     // the lowest free id
//     cache[id] == &area;
//     cache.Free(id);
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/scene_api.h"

namespace xSpatial {

class eArea;

class SCENE_API eAreaCache {
public:
    using eSlots = std::vector<eArea*>;

    // The area of id, null for a free or unknown id.
    eArea* operator[](int32_t id) const
    {
        return id >= 0 && size_t(id) < slots_.size() ? slots_[size_t(id)] : nullptr;
    }
    // The lowest free id at or above the hint, or the next new one, without
    // taking it.
    int32_t NextFree() const;
    // Puts area into the slot NextFree names; the hint moves past it.
    int32_t Allocate(eArea* area);
    // The slot becomes free; the hint comes down to it.
    void Free(int32_t id);
    // No slots, hint 0.
    void Clear();
    // Whether area sits in the slot of its own id.
    bool Holds(const eArea* area, int32_t id) const { return id >= 0 && (*this)[id] == area && area; }

    eSlots::const_iterator begin() const { return slots_.begin(); }
    eSlots::const_iterator end() const { return slots_.end(); }
    size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    const eSlots& Slots() const { return slots_; }
    int32_t Hint() const { return firstFree_; }
    size_t MemoryGap() const { return slots_.capacity() * sizeof(eArea*); }

private:
    eSlots slots_;
    int32_t firstFree_ = 0;
};

}  // namespace xSpatial
