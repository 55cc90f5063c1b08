// The autofog zones' bar.
#include "game/diplomacy/diplomacy_autofog_zone_manager_bar.h"

#include "game/diplomacy/diplomacy_autofog_zones.h"

namespace Game {

// Gives the zone bar the autofog zones, looked up anew on each call, or null when there are none
// to get.
xHelper::eZones* AutofogZoneManagerBar::Zones() const
{
    AutofogZones* autofog = AutofogZones::Get();
    return autofog != nullptr ? &autofog->Zones() : nullptr;
}

xUi::eDialog* AutofogZoneManagerBar::Make() { return new AutofogZoneManagerBar; }

}  // namespace Game
