#pragma once
// The scene extender "helper/zone_cache": for each zone, the entities that
// were inside it, worked out again at most every 250 ms of quant time, so
// that selections and triggers by zone stay cheap. Never stored. A zone's
// entry goes with the zone; the zone holds its entry's address, so that a
// warm look-up needs no table.
//
//     for (const eSoftLink<xEntity::eEntity>& link : xHelper::GetActorsInZone("north/gate"))
//         if (xEntity::eEntity* entity = link.Get()) ...   // null once destroyed
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "loombase/soft_link.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace xHelper {

class eZone;
class eZoneCache;
class eMissionZones;

// One zone's members in one cache. The zone points at the entry of the
// first cache that keeps one for it (linked), until either goes.
struct eZoneCacheEntry {
    eZoneCache* cache = nullptr;
    // Quant time from which the members are worked out again.
    uint32_t refresh = 0;
    bool linked = false;
    std::vector<eSoftLink<xEntity::eEntity>> members;
};

class SCENE_API eZoneCache : public xScene::eExtender {
public:
    using eMembers = std::vector<eSoftLink<xEntity::eEntity>>;
    // Members are kept this long, in milliseconds of quant time.
    static constexpr uint32_t kRefresh = 250;

    // The zones it is linked to forget their entries, the mission zones
    // this cache.
    ~eZoneCache() override;

    // The entities of the scene's list (in its order) that were inside the
    // zone when it was last worked out, at most kRefresh ago.
    const eMembers& Actors(const eZone* zone);
    // Forgets the zone's entry.
    void Drop(const eZone* zone);
    size_t size() const { return entries_.size(); }

    SCENE_EXTENDER_KIND(eZoneCache);

private:
    friend class eMissionZones;

    std::unordered_map<const eZone*, eZoneCacheEntry> entries_;
    // The mission zones that reach this cache without asking the scene.
    eMissionZones* zones_ = nullptr;
};

}  // namespace xHelper
