#pragma once
// The mission editor's bar over the autofog zones (panel
// "mission_editor/autofog zones", order 10.0): the zone bar with the longer
// list, over the zones of the current scene's "autofog_zones".
//
//     bar->Create();   // list 458 high, the properties 10 below it
//     bar->Zones();    // &AutofogZones::Get()->Zones()
#include "game/buildings/buildings_zone_manager_bar.h"
#include "game/game_api.h"

namespace Game {

class GAME_API AutofogZoneManagerBar : public ZoneManagerBar {
public:
    static constexpr float kOrder = 10.0f;
    static constexpr const char* kGroup = "mission_editor";
    static constexpr const char* kTitle = "autofog zones";
    static constexpr const char* kPath = "mission_editor/autofog zones";

    // The current scene's autofog zones; null without a scene.
    xHelper::eZones* Zones() const override;

    // A new bar, not created: the panel record's creator.
    static xUi::eDialog* Make();
};

}  // namespace Game
