// The prohibited-buildings zones.
#include "game/buildings/buildings_prohibited_zones.h"

#include "base/console.h"
#include "scene/helper/helper_zone_concave.h"
#include "rix/param.h"
#include "scene/scene/scene_events.h"

namespace Game {
namespace {

constexpr xConsole::eMode kInfo = 0;

bool IsConcave(const xHelper::eZone& zone)
{
    const xGeometry::eBoundingObject* area = zone.Area();
    return area && dynamic_cast<const xGeometry::eBoundingTemplate<xGeometry::eConcave2>*>(area) != nullptr;
}

}  // namespace

ProhibitedBuildingsZones::ProhibitedBuildingsZones()
{
    SetHandler(xScene::EVENT_INIT_PREPARED);
    SetHandler(kDropConcave);
}

ProhibitedBuildingsZones::~ProhibitedBuildingsZones() = default;

void ProhibitedBuildingsZones::RIX_Handle()
{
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

void ProhibitedBuildingsZones::DropConcaveZones()
{
    for (int i = zones.Size() - 1; i >= 0; --i) {
        xHelper::eZone* zone = zones.Zone(i);
        if (!zone || !IsConcave(*zone))
            continue;
        xConsole::eWriter(kInfo) << "Concave (yellow) prohibited zone " << zone->Id().Name()
                                 << " deleted to avoid application crash" << xConsole::endl;
        zones.Items().erase(zones.Items().begin() + i);
        zones.Item_Delete(zone);
        zones.Reindex();
    }
}

}  // namespace Game
