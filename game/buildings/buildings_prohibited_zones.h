#pragma once
// The mission's prohibited-buildings zones (scene extender
// "prohibited_buildings_zones", stored with the mission through its
// reflection level "zones"): no building may be placed where its area
// meets one. Their positions are made again once the scene has loaded
// (13061); 7000410 drops every concave one.
//
//     for (int i = 0; i < zones->zones.Size(); ++i)
//         if (xGeometry::Intersecting(*zones->zones.Zone(i)->Area(), area)) ...
#include <cstdint>

#include "game/game_api.h"
#include "rix/server.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API ProhibitedBuildingsZones : public xScene::eExtender, public xRix::eServer {
public:
    static constexpr uint32_t kDropConcave = 7000410;

    ProhibitedBuildingsZones();
    ~ProhibitedBuildingsZones() override;

    xRix::eServer* RIX_Server() override { return this; }
    const char* RIX_Name() const override { return "prohibited_buildings_zones"; }
    // The level "zones": the collection's own editing.
    void RIX_Handle() override;
    // Empties the zones.
    void Destroy() override;
    int RixFlags() const override { return xScene::ERF_Store; }
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    void HandleEvent(eEvent& event) override;

    // Removes every concave zone, each with its console line.
    void DropConcaveZones();

    xHelper::eZones zones;

    SCENE_EXTENDER_KIND(ProhibitedBuildingsZones);
};

}  // namespace Game
