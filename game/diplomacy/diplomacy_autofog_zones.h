#pragma once
// The autofog zones (scene extender "autofog_zones"): circles the mission's
// designer lays on the map whose fog opens by itself once a unit of the
// local player's kingdom walks into one, together with every closed zone
// that touches an opened one. Each opening goes out as an
// OpenFogOfWarUserAction, so every machine of a game opens the same zones.
// One closed zone is tested a quant, in turn.
//
//     Game::AutofogZones* autofog = Game::AutofogZones::Get();
//     autofog->Zones().Size();       // the designer's zones (level "zones")
//     autofog->NotOpened().Size();   // those still closed
#include <cstddef>
#include <cstdint>

#include "game/diplomacy/diplomacy_fog_zones.h"
#include "game/game_api.h"
#include "rix/server.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API AutofogZones : public xScene::eExtender, public xRix::eServer {
public:
    // Every concave zone leaves the list.
    static constexpr uint32_t kDropConcave = 7000410;
    // The editor's simulation switch: false when the editor leaves it.
    static constexpr uint32_t kEditorSwitch = 13093;

    AutofogZones();
    ~AutofogZones() override;

    // In a running game, one closed zone tested: entered by a unit of the
    // local kingdom, it opens with every closed zone touching the opened.
    void Quant() override;
    // Empties both lists.
    void Destroy() override;
    // Unless a saved state gave the closed zones: all the zones closed.
    void Init() override;
    int RixFlags() const override { return 4; }
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_AfterEntities, 0}; }
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_All; }
    // Mission: the reflection (then Init); state: the block "not_opened".
    void LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace place) override;
    void StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace place) const override;
    void HandleEvent(eEvent& event) override;
    xRix::eServer* RIX_Server() override { return this; }
    const char* RIX_Name() const override { return static_info.name; }
    // The level "zones" over the designer's zones.
    void RIX_Handle() override;

    FogZones& Zones() { return zones_; }
    const FogZones& Zones() const { return zones_; }
    // The zones still closed, in the order they are tested: copies of the
    // designer's, or as a saved state kept them.
    const FogZones& NotOpened() const { return closed_; }

    SCENE_EXTENDER_KIND(AutofogZones);

private:
    // The closed zones become copies of the designer's, in order.
    void CloseAll();
    // The entered zone opened for the kingdom with the closed zones it
    // reaches through touching ones, all of them leaving the closed list.
    void Spread(xHelper::eZone* entered);

    FogZones zones_;
    FogZones closed_;
    size_t cursor_ = 0;
    bool notOpenedLoaded_ = false;
};

}  // namespace Game
