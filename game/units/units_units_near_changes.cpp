// The units filed by place, one change at a time: a unit that joined its
// list at the end is filed alone, one that left it is unfiled and the units
// after it renumbered, so that a war's falls and arrivals cost the units
// of one list, not a filing of every list.
#include <algorithm>
#include <utility>

#include "game/units/internal/units_units_near.h"
#include "scene/entity/entity.h"

namespace Game {

UnitsNear::Bucket* UnitsNear::FiledBucket(const Lists& lists, const Utility::EntitySmartVector& list, size_t size)
{
    if (stale_ || lists.size() != buckets_.size())
        return nullptr;
    const auto bucket = std::find_if(buckets_.begin(), buckets_.end(), [&](const Bucket& b) { return b.list == &list; });
    return bucket != buckets_.end() && bucket->size == size ? &*bucket : nullptr;
}

uint32_t UnitsNear::AddSlot(uint32_t bucket, uint32_t index, xEntity::eEntity* unit)
{
    uint32_t slot = uint32_t(slots_.size());
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    }
    const Slot made{unit, GroundOf(*unit), unit->Position().z, bucket};
    if (slot == slots_.size())
        slots_.push_back(made);
    else
        slots_[slot] = made;
    byEntity_.Add(unit, slot);
    Widen(buckets_[bucket], *unit);
    ReadFacts(slot);
    buckets_[bucket].grid.Insert(EntryOf(slot, index));
    return slot;
}

void UnitsNear::Appended(const Lists& lists, const Utility::EntitySmartVector& list)
{
    const size_t size = list.entities.size();
    Bucket* bucket = size > 0 ? FiledBucket(lists, list, size - 1) : nullptr;
    // A list grown past what its grid's edge serves is filed again, as
    // often as it grows fourfold.
    if (!bucket || EdgeFor(size) > bucket->grid.Edge()) {
        stale_ = true;
        return;
    }
    const uint32_t index = uint32_t(size - 1);
    xEntity::eEntity* unit = list.entities[index];
    bucket->slotAt.push_back(unit ? AddSlot(uint32_t(bucket - buckets_.data()), index, unit) : kNoSlot);
    bucket->data = list.entities.data();
    bucket->size = size;
}

void UnitsNear::Erased(const Lists& lists, const Utility::EntitySmartVector& list, size_t index)
{
    Bucket* bucket = FiledBucket(lists, list, list.entities.size() + 1);
    if (!bucket || index >= bucket->slotAt.size()) {
        stale_ = true;
        return;
    }
    if (const uint32_t slot = bucket->slotAt[index]; slot != kNoSlot) {
        Slot& gone = slots_[slot];
        bucket->grid.Remove(slot, gone.filed);
        if (gone.foreign)
            --bucket->foreign;
        gone.foreign = false;
        byEntity_.Remove(gone.entity, slot);
        gone.entity = nullptr;
        free_.push_back(slot);
    }
    // The later units' indices live in their grid entries alone.
    bucket->slotAt.erase(bucket->slotAt.begin() + std::ptrdiff_t(index));
    bucket->grid.Erased(uint32_t(index));
    bucket->data = list.entities.data();
    bucket->size = list.entities.size();
}

}  // namespace Game
