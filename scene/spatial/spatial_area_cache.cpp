// Ids of a storage's areas: the lowest free one first.
#include "scene/spatial/spatial_area_cache.h"

namespace xSpatial {

// Ids are slot numbers, used again from the lowest: every slot below firstFree_ is taken, so the
// search starts there and may end one past the last slot.
int32_t eAreaCache::NextFree() const
{
    size_t id = size_t(firstFree_);
    while (id < slots_.size() && slots_[id])
        ++id;
    return int32_t(id);
}

int32_t eAreaCache::Allocate(eArea* area)
{
    const int32_t id = NextFree();
    if (size_t(id) == slots_.size())
        slots_.push_back(nullptr);
    slots_[size_t(id)] = area;
    firstFree_ = id + 1;
    return id;
}

void eAreaCache::Free(int32_t id)
{
    if (id < 0 || size_t(id) >= slots_.size())
        return;
    slots_[size_t(id)] = nullptr;
    // The hint only comes down here, keeping the slots below it taken.
    if (firstFree_ > id)
        firstFree_ = id;
}

void eAreaCache::Clear()
{
    slots_.clear();
    firstFree_ = 0;
}

}  // namespace xSpatial
