#pragma once
// The scene extender "helper/zone_cache": for each zone, the entities that
// were inside it, worked out again at most every 250 ms of quant time, so
// that selections and triggers by zone stay cheap. Never stored. A zone's
// entry goes with the zone.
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

class SCENE_API eZoneCache : public xScene::eExtender {
public:
    using eMembers = std::vector<eSoftLink<xEntity::eEntity>>;
    // Members are kept this long, in milliseconds of quant time.
    static constexpr uint32_t kRefresh = 250;

    ~eZoneCache() override;

    // The entities of the scene's list (in its order) that were inside the
    // zone when it was last worked out, at most kRefresh ago.
    const eMembers& Actors(const eZone* zone);
    // Forgets the zone's entry.
    void Drop(const eZone* zone);
    size_t size() const { return entries_.size(); }

    SCENE_EXTENDER_KIND(eZoneCache);

private:
    struct eEntry {
        uint32_t refresh = 0;
        eMembers members;
    };
    std::unordered_map<const eZone*, eEntry> entries_;
};

}  // namespace xHelper
