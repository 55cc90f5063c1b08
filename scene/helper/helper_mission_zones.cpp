// The mission's zones and the scene events they follow.
#include "base/event_value.h"
#include "scene/helper/helper_triggers.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene_events.h"

namespace xHelper {

eMissionZones::eMissionZones()
{
    SetHandler(eTriggers::EVENT_REMOVE_PREFIXED);
    SetHandler(xScene::EVENT_READY);
}

eMissionZones::~eMissionZones()
{
    // The cache may outlive the zones, so its pointer back to them is cleared.
    if (cache_)
        cache_->zones_ = nullptr;
}

xRix::eServer* eMissionZones::RIX_Server() { return static_cast<eZones*>(this); }

void eMissionZones::Destroy() { Clear(); }

int eMissionZones::RixFlags() const { return xScene::ERF_Store; }

xScene::eExtenderStorePlace eMissionZones::StorePlace() const { return xScene::ESP_Mission; }

eZones* eMissionZones::GetInstance(unsigned long key) const
{
    // A checked cast, because the instance comes back as a scene extender; the result is null when
    // it is not an eZones.
    return dynamic_cast<eZones*>(xScene::eExtender::GetInstance(key));
}

void eMissionZones::HandleEvent(eEvent& event)
{
    switch (static_cast<uint32_t>(event)) {
    case eTriggers::EVENT_REMOVE_PREFIXED:
        if (const auto* data = static_cast<const eEventValue<const string>*>(event.Data()); data && data->value)
            RemovePrefixed(*data->value);
        break;
    case xScene::EVENT_READY:
        UpdatePositions();
        break;
    default:
        break;
    }
}

void eMissionZones::RemovePrefixed(const string& prefix)
{
    // An empty prefix would match every name, so the whole list is cleared at once.
    if (prefix.empty()) {
        Clear();
        return;
    }
    // Runs from the end so that an erase shifts only zones already visited and the remaining
    // indices stay right.
    for (int i = Size() - 1; i >= 0; --i) {
        eZone* zone = Zone(i);
        // Only the start of the name counts: the prefix "base/" matches "base/north" but not
        // "old/base/north".
        if (zone->Id().Name().compare(0, prefix.size(), prefix) != 0)
            continue;
        // The zone leaves the list before it is deleted, so the list does not hold a dangling
        // pointer while Item_Delete runs.
        Items().erase(Items().begin() + i);
        Item_Delete(zone);
    }
}

void GetZones(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    // The empty entry comes first and is there even when no mission zones exist.
    items.items.push_back("");
    if (eMissionZones* zones = eMissionZones::Get())
        for (int i = 0; i < zones->Size(); ++i)
            items.items.push_back(zones->Zone(i)->Id().Name());
}

}  // namespace xHelper
