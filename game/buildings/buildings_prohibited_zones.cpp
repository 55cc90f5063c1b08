// The prohibited-buildings zones.
#include "game/buildings/buildings_prohibited_zones.h"

#include "game/utility/utility_concave_zones.h"
#include "rix/param.h"
#include "scene/scene/scene_events.h"

namespace Game {

// Keeps one collection of zones for the mission and changes it on two scene events. The
// constructor subscribes to both, and HandleEvent either refreshes the zones' positions or drops
// the concave ones.
ProhibitedBuildingsZones::ProhibitedBuildingsZones()
{
    SetHandler(xScene::EVENT_INIT_PREPARED);
    SetHandler(kDropConcave);
}

ProhibitedBuildingsZones::~ProhibitedBuildingsZones() = default;

void ProhibitedBuildingsZones::RIX_Handle()
{
    // SublevelEnd runs only after a SublevelBegin that returned true, so the two stay paired.
    if (xRix::SublevelBegin("zones")) {
        zones.RIX_Handle();
        xRix::SublevelEnd();
    }
}

void ProhibitedBuildingsZones::Destroy() { zones.Clear(); }

void ProhibitedBuildingsZones::HandleEvent(eEvent& event)
{
    if (event == xScene::EVENT_INIT_PREPARED)
        zones.UpdatePositions();
    else if (event == kDropConcave)
        DropConcaveZones();
}

void ProhibitedBuildingsZones::DropConcaveZones() { Utility::DropConcaveZones(zones); }

}  // namespace Game
