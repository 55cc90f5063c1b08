#pragma once
// The mission editor's bar over the prohibited-buildings zones (panel
// "mission_editor/prohibited buildungs zones", order 8.0): the editor's
// zone bar with a longer zone list, over the zones of the current scene's
// "prohibited_buildings_zones".
//
//     bar->Create();   // list 458 high, the properties 10 below it
//     bar->Zones();    // &ProhibitedBuildingsZones::Get()->zones
#include "editor/zone_manager_bar.h"
#include "game/game_api.h"

namespace Game {

class GAME_API ZoneManagerBar : public xSceneControl::eZoneManagerBar {
public:
    static constexpr int kListHeight = 458;
    static constexpr float kOrder = 8.0f;
    static constexpr const char* kGroup = "mission_editor";
    static constexpr const char* kTitle = "prohibited buildungs zones";
    static constexpr const char* kPath = "mission_editor/prohibited buildungs zones";

    // The base's controls, then the list 458 high and the properties at
    // (0, list height + 10).
    void Create() override;
    // The current scene's prohibited zones; null without a scene.
    xHelper::eZones* Zones() const override;

    // A new bar, not created: the panel record's creator.
    static xUi::eDialog* Make();
};

}  // namespace Game
