#pragma once
// Zone sets: reflection vectors of zones, found by id. The mission's zones
// are the scene extender "helper/zones", stored with the mission; the game
// keeps other sets of its own.
//
//     xHelper::eZone* gate = xHelper::eMissionZones::Get()->Find("north/gate");
//     const auto& inside = xHelper::GetActorsInZone("north/gate");   // cached 250 ms
#include <cstdint>
#include <vector>

#include "rix/value_info.h"
#include "rix/vector_templates.h"
#include "scene/helper/helper_remapable_id.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zone_cache.h"
#include "scene/scene/scene_extender.h"

namespace xBone {
class eBone;
}

namespace xHelper {

class SCENE_API eZones : public xRix::eTemplatedVector<eZone> {
public:
    // The marker from the model that "editor/view/zone" names, if any.
    eZones();
    ~eZones() override;

    // In file loads and stores the kind name; otherwise the id's name.
    void Item_GetName(string& name, const xRix::eServer* item) const override;
    // References to the old id become the new one, and 13046 is sent (not
    // for an empty old id); then the zone takes the id.
    bool Item_Name(xRix::eServer* item, const string& name) const override;
    // A zone of that kind; "%1%: Unknown zone type" for none.
    xRix::eServer* Item_New(const string& kind) override;
    // In file loads and stores every item makes a new zone.
    xRix::eServer* Item_Get(const string& name, bool* created = nullptr) override;
    void Item_GetList(strings& names) const override;
    void Item_Delete(xRix::eServer* item) override;

    eZone* Zone(int index) const { return static_cast<eZone*>(Item(index)); }
    // The first zone of the id, through an index by id; null for none.
    eZone* Find(const eRemapableId& id) const;
    // UpdatePosition on every zone, in order.
    void UpdatePositions();
    // The index is made again at the next Find (zones tell their set when
    // their id changes; whoever changes the list otherwise calls it).
    void Reindex() const { dirty_ = true; }
    xBone::eBone* ViewSkeleton() const { return view_; }

private:
    friend const eZoneCache::eMembers& GetActorsInZone(const eRemapableId& id);

    SCENE_LOCAL void Rebuild() const;
    // Find's work, for the look-ups of its own file.
    SCENE_LOCAL eZone* Indexed(const eRemapableId& id) const;

    xBone::eBone* view_ = nullptr;
    // The first zone of each id, by the address of the id's interned name:
    // open slots, a power of two of them, at most half full.
    struct eIndexSlot {
        const void* key = nullptr;
        eZone* zone = nullptr;
    };
    mutable std::vector<eIndexSlot> index_;
    // 64 less the number of bits of a slot's index.
    mutable int shift_ = 64;
    mutable size_t indexed_ = 0;
    mutable bool dirty_ = true;
};

class SCENE_API eMissionZones : public eZones, public xScene::eExtender {
public:
    eMissionZones();
    ~eMissionZones() override;

    xRix::eServer* RIX_Server() override;
    // Clears the zones.
    void Destroy() override;
    // ERF_Store: loaded and stored through reflection.
    int RixFlags() const override;
    xScene::eExtenderStorePlace StorePlace() const override;
    // 13036 and 13062.
    void HandleEvent(eEvent& event) override;
    // The extender's resource instance as a zone set (none for this kind).
    eZones* GetInstance(unsigned long key) const;

    SCENE_EXTENDER_KIND(eMissionZones);

private:
    friend class eZoneCache;
    friend const eZoneCache::eMembers& GetActorsInZone(const eRemapableId& id);

    SCENE_LOCAL void RemovePrefixed(const string& prefix);
    // The zone's members through the scene's cache, resolved once.
    SCENE_LOCAL const eZoneCache::eMembers& Members(const eZone& zone);

    // The zone cache of this set's scene once asked for; it forgets this
    // set as either goes.
    eZoneCache* cache_ = nullptr;
};

// The members of the mission zone of that id (cached), or one shared empty
// list when no mission zone has it.
SCENE_API const eZoneCache::eMembers& GetActorsInZone(const eRemapableId& id);
// The choice list of zone ids: "", then every mission zone's id.
SCENE_API void GetZones(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason reason);

}  // namespace xHelper
