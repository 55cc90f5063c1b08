#pragma once
// The selection pieces that go by mission zones, and the selection filter
// as a waypoint-transition filter ("HSE_filter").
#include "scene/helper/helper_remapable_id.h"
#include "scene/helper/helper_selection_filter.h"
#include "scene/helper/helper_selection_gatherer.h"
#include "scene/helper/helper_waypoint.h"

namespace xHelper::xSelection {

// "zone": the actors in the mission zone.
class SCENE_API eSG_Zone : public eGatherer {
public:
    void RIX_Handle() override;
    void Select() const override;
    void Search(eSearch& search) override;
    // "Z:" and the zone's name.
    string Dump() const override;
    const eInfo* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }

    eRemapableId zone;
    static const eInfo ir_info;
};

// "zone_ex": every entity with an area of the main spatial storage that
// meets the zone's area; a concave zone is asked by its bounding rectangle
// and keeps the areas its outline meets. The zone's name, its parameter
// and its search as "zone".
class SCENE_API eSG_ZoneEx : public eSG_Zone {
public:
    void Select() const override;
    const eInfo* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }

    static const eInfo ir_info;
};

// "zone": an actor inside the mission zone, another entity whose position
// the zone's area holds.
class SCENE_API eSF_Zone : public eFilterTerm {
public:
    void RIX_Handle() override;
    bool Test(const xEntity::eEntity* entity) const override;
    void Search(eSearch& search) override;
    string Dump() const override;
    const eInfo* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }

    eRemapableId zone;
    static const eInfo ir_info;
};

// "HSE_filter": the entities a selection filter accepts may take the
// transition.
class SCENE_API eWaypointTransitionFilter : public xWaypoint::eFilter {
public:
    const eIntrusiveRegInfo<xWaypoint::eFilter, const char*>* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }
    const char* RIX_Name() const override { return ir_info.key; }
    // The weight, then the filter's levels.
    void RIX_Handle() override;
    // The filter's summary.
    void RIX_Export(string* text, const xRix::eValueInfo& info) override;
    bool Suitable(const xEntity::eEntity* entity) override;

    xSelection::eFilter filter;
    static const eIntrusiveRegInfo<xWaypoint::eFilter, const char*> ir_info;
};

}  // namespace xHelper::xSelection
