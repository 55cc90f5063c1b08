/*
 * Remembers which entities stand in each zone and works them out again once an entry has aged.
 * Actors reaches the entry through the zone's own pointer or else the table, and Drop clears that
 * pointer before the entry goes. The pointer survives growth of the table because
 * std::unordered_map does not move its elements.
 */
#include "scene/helper/helper_zone_cache.h"

#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene.h"

namespace xHelper {

eZoneCache::~eZoneCache()
{
    // A linked entry's zone is alive: a zone drops its entry as it goes.
    for (auto& [zone, entry] : entries_)
        if (entry.linked)
            zone->cached_ = nullptr;
    if (zones_)
        zones_->cache_ = nullptr;
}

const eZoneCache::eMembers& eZoneCache::Actors(const eZone* zone)
{
    eZoneCacheEntry* entry = zone->cached_;
    if (!entry || entry->cache != this) {
        entry = &entries_[zone];
        if (!entry->cache) {
            entry->cache = this;
            // A zone linked to another cache keeps that link; its entry here is then found through
            // the table.
            if (!zone->cached_) {
                zone->cached_ = entry;
                entry->linked = true;
            }
        }
    }
    // A new entry has refresh 0 and is filled at once. Filled at 1000, it is served until 1249 and
    // refilled from 1250.
    if (eQuantImpl::current < entry->refresh)
        return entry->members;
    entry->refresh = eQuantImpl::current + kRefresh;
    entry->members.clear();
    if (const xScene::eScene* scene = xScene::eScene::the)
        for (xEntity::eEntity* entity : scene->Entities())
            if (zone->Inside(entity))
                entry->members.emplace_back(entity);
    return entry->members;
}

void eZoneCache::Drop(const eZone* zone)
{
    const auto found = entries_.find(zone);
    if (found == entries_.end())
        return;
    // An unlinked entry leaves the pointer alone, as it belongs to another cache's entry.
    if (found->second.linked)
        zone->cached_ = nullptr;
    entries_.erase(found);
}

}  // namespace xHelper
