// The look-ups by id: a zone set's index, and a mission zone's members
// through the scene's cache. A warm request for the members reads the
// scene's current extenders, one slot of the index and the zone's own entry.
#include <cstdint>

#include "loombase/quant.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"

namespace xHelper {
namespace {

const void* Key(const eRemapableId& id) { return &id.Tag().str(); }

// A key's first slot: the address spread by a Fibonacci multiply, its top
// bits taken.
size_t Home(const void* key, int shift)
{
    return size_t((uint64_t(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull) >> shift);
}

const eZoneCache::eMembers& NoMembers()
{
    static const eZoneCache::eMembers none;
    return none;
}

}  // namespace

void eZones::Rebuild() const
{
    const size_t count = size_t(Size());
    int bits = 4;
    while ((size_t(1) << bits) < 2 * count)
        ++bits;
    index_.assign(size_t(1) << bits, eIndexSlot{});
    shift_ = 64 - bits;
    const size_t mask = index_.size() - 1;
    for (xRix::eServer* item : Items()) {
        auto* zone = static_cast<eZone*>(item);
        zone->Owner(this);
        const void* key = Key(zone->Id());
        size_t i = Home(key, shift_);
        while (index_[i].key && index_[i].key != key)
            i = (i + 1) & mask;
        // The first zone of an id keeps its slot.
        if (!index_[i].key)
            index_[i] = eIndexSlot{key, zone};
    }
    indexed_ = count;
    dirty_ = false;
}

// Inline: only this file asks, and a warm request for members makes no
// call but the one it came by.
inline eZone* eZones::Indexed(const eRemapableId& id) const
{
    if (dirty_ || indexed_ != size_t(Size()))
        Rebuild();
    const void* key = Key(id);
    const size_t mask = index_.size() - 1;
    for (size_t i = Home(key, shift_); index_[i].key; i = (i + 1) & mask)
        if (index_[i].key == key)
            return index_[i].zone;
    return nullptr;
}

eZone* eZones::Find(const eRemapableId& id) const { return Indexed(id); }

inline const eZoneCache::eMembers& eMissionZones::Members(const eZone& zone)
{
    // Warm: the zone's own entry in this scene's cache, still fresh.
    if (const eZoneCacheEntry* entry = zone.cached_;
        entry && entry->cache == cache_ && eQuantImpl::current < entry->refresh)
        return entry->members;
    if (!cache_) {
        cache_ = eZoneCache::Get();
        if (!cache_)
            return NoMembers();
        cache_->zones_ = this;
    }
    return cache_->Actors(&zone);
}

const eZoneCache::eMembers& GetActorsInZone(const eRemapableId& id)
{
    // Only the first request of a scene makes the set.
    const xScene::eExtenders* extenders = xScene::CurrentExtenders();
    auto* zones = static_cast<eMissionZones*>(extenders ? extenders->E_Get(eMissionZones::static_info.id) : nullptr);
    if (!zones && !(zones = eMissionZones::Get()))
        return NoMembers();
    const eZone* zone = zones->Indexed(id);
    return zone ? zones->Members(*zone) : NoMembers();
}

}  // namespace xHelper
