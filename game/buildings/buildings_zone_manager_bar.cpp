// The prohibited-zones bar.
#include "game/buildings/buildings_zone_manager_bar.h"

#include "game/buildings/buildings_prohibited_zones.h"
#include "ui/rix_editor.h"

namespace Game {

// Builds the zone editor bar on top of the base bar's controls and points it at the current
// scene's prohibited zones; the base Create runs first because the list and properties are
// adjusted afterwards.
void ZoneManagerBar::Create()
{
    eZoneManagerBar::Create();
    if (list->Height() != kListHeight)
        list->Size(list->Width(), kListHeight);
    // Read after the resize, so a 458 high list puts the properties at y 468.
    properties->Location(0, list->Height() + kPropertiesGap);
}

xHelper::eZones* ZoneManagerBar::Zones() const
{
    ProhibitedBuildingsZones* prohibited = ProhibitedBuildingsZones::Get();
    return prohibited != nullptr ? &prohibited->zones : nullptr;
}

xUi::eDialog* ZoneManagerBar::Make() { return new ZoneManagerBar; }

}  // namespace Game
