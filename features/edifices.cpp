// The scene's edifices.
#include "features/edifices.h"

#include "features/internal/edifice_walk.h"
#include "scene/entity/entity_zones.h"
#include "scene/scene/scene_events.h"

namespace xHelper {

// Drives the edifices of a scene and prepares their zones. The constructor subscribes to
// EVENT_INIT_PREPARED, and HandleEvent answers it by setting ZF_Main on the interior zones, while
// Quant passes each step on to every edifice, which decides for itself whether its test is due.
eEdifices::eEdifices() { SetHandler(xScene::EVENT_INIT_PREPARED); }

eEdifices::~eEdifices() { Clear(); }

// Of the two bases the list side is handed out, so reflection works on the edifices.
xRix::eServer* eEdifices::RIX_Server() { return static_cast<xRix::eGenericVector*>(this); }

void eEdifices::Quant()
{
    for (int i = 0; i < Size(); ++i)
        Edifice(i)->Update();
}

void eEdifices::HandleEvent(eEvent& event)
{
    if (static_cast<uint32_t>(event) != xScene::EVENT_INIT_PREPARED)
        return;
    for (int i = 0; i < Size(); ++i)
        xInternal::AnyEntity(*Edifice(i), [](xEntity::eEntity* entity) {
            if (xEntity::eZones* zones = xEntity::Zones(entity))
                for (xEntity::eZone* zone : *zones)
                    if (xInternal::Begins(zone->name, "interior"))
                        zone->Set(xEntity::eZone::ZF_Main, true);
            return false;
        });
}

void eEdifices::Item_GetName(string& name, const xRix::eServer* item) const
{
    name = static_cast<const eEdifice*>(item)->Name().str();
}

bool eEdifices::Item_Name(xRix::eServer* item, const string& name) const
{
    static_cast<eEdifice*>(item)->Name(name.empty() ? eTag() : eTag(name));
    return true;
}

xRix::eServer* eEdifices::Item_New(const string& name)
{
    // The new edifice is not in the list yet; the caller adds it.
    auto* edifice = new eEdifice;
    Item_Name(edifice, name);
    return edifice;
}

}  // namespace xHelper
