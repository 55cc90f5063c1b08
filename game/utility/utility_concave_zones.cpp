// Concave zones dropped from a zone list.
#include "game/utility/utility_concave_zones.h"

#include "base/console.h"
#include "scene/helper/helper_zone_concave.h"
#include "scene/helper/helper_zones.h"

namespace Utility {
namespace {

constexpr xConsole::eMode kInfo = 0;

bool IsConcaveZone(const xHelper::eZone& zone)
{
    const xGeometry::eBoundingObject* area = zone.Area();
    // A zone without an area counts as not concave and is kept.
    return area && dynamic_cast<const xGeometry::eBoundingTemplate<xGeometry::eConcave2>*>(area) != nullptr;
}

}  // namespace

void DropConcaveZones(xHelper::eZones& zones, bool report)
{
    // Runs from the end, so erasing place i shifts only zones already checked; going forward would
    // skip the one after each deletion.
    for (int i = zones.Size() - 1; i >= 0; --i) {
        xHelper::eZone* zone = zones.Zone(i);
        if (!zone || !IsConcaveZone(*zone))
            continue;
        if (report)
            xConsole::eWriter(kInfo) << "Concave (yellow) prohibited zone " << zone->Id().Name()
                                     << " deleted to avoid application crash" << xConsole::endl;
        // Taken out of the list before it is deleted, so no dangling pointer stays there, then
        // reindexed because the later zones moved down.
        zones.Items().erase(zones.Items().begin() + i);
        zones.Item_Delete(zone);
        zones.Reindex();
    }
}

}  // namespace Utility
