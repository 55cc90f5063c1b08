#include "scene/helper/helper_zone_cache.h"

#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_zone.h"
#include "scene/scene/scene.h"

namespace xHelper {

eZoneCache::~eZoneCache() = default;

const eZoneCache::eMembers& eZoneCache::Actors(const eZone* zone)
{
    eEntry& entry = entries_[zone];
    if (eQuantImpl::current < entry.refresh)
        return entry.members;
    entry.refresh = eQuantImpl::current + kRefresh;
    entry.members.clear();
    if (const xScene::eScene* scene = xScene::eScene::the)
        for (xEntity::eEntity* entity : scene->Entities())
            if (zone->Inside(entity))
                entry.members.emplace_back(entity);
    return entry.members;
}

void eZoneCache::Drop(const eZone* zone) { entries_.erase(zone); }

}  // namespace xHelper
