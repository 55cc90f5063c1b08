#pragma once
// The zone manager ("zone_manager"): the scene control that the zone bars
// drive. A bar that becomes visible binds it to itself and to its zone set;
// the manager keeps the zone being edited.
//
//     xSceneControl::eZoneManager* manager = ...;   // xSceneControl::Get("zone_manager")
//     manager->zones = bar->Zones();
//     manager->Zone(nullptr);
#include "app/scene_control.h"
#include "editor/editor_api.h"

namespace xHelper {
class eZone;
class eZones;
}  // namespace xHelper

namespace xSceneControl {

class eZoneManagerBar;

class EDITOR_API eZoneManager : public eSceneControl {
public:
    const eSceneControlKind* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }

    // The zone being edited, null for none.
    xHelper::eZone* Zone() const { return zone_; }
    void Zone(xHelper::eZone* zone) { zone_ = zone; }

    // The bar that shows the manager and the zones it edits (neither owned).
    eZoneManagerBar* bar = nullptr;
    xHelper::eZones* zones = nullptr;

    static eSceneControlKind ir_info;

private:
    xHelper::eZone* zone_ = nullptr;
};

}  // namespace xSceneControl
