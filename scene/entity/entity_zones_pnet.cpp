// The obstacles in the path networks: put in while the entity stands
// still in a ready scene, taken out when it moves, switched off and on.
#include "geometry/bounding_object.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_zones.h"
#include "scene/pp/pp_networks.h"
#include "scene/scene/scene_state.h"

namespace xEntity {
namespace {

// The networks are told of changes only in a ready scene while the editor
// drags nothing.
bool NetworksListen() { return xScene::state.Ready() && !moving_by_editor; }

}  // namespace

void eZones::PnetInside(bool on)
{
    if (on == PnetInside() || !NetworksListen())
        return;
    SetBit(F_PnetInside, on);
    OnPnetInside();
}

void eZones::OnPnetInside()
{
    if (!PnetInside()) {
        for (eZone* zone : zones_) {
            if (!zone->networkShape)
                continue;
            xPather::xNetwork::RemoveObstacle(zone->networkShape.get(), zone->networkId);
            zone->networkId = -1;
            zone->networkShape.reset();
        }
        return;
    }
    for (eZone* zone : zones_) {
        if (!zone->Obstacle() || !zone->Enabled() || zone->networkShape || !zone->Placed())
            continue;
        zone->networkShape.reset(zone->Placed()->Clone());
        zone->networkId = xPather::xNetwork::InsertObstacle(zone->networkShape.get(), Owner(), obstacleId_);
    }
}

void eZones::RefreshPnet()
{
    if (!PnetInside())
        return;
    if (NetworksListen()) {
        SetBit(F_PnetInside, false);
        OnPnetInside();
    }
    if (Stationary())
        PnetInside(true);
}

void eZones::UpdatePnet() { RefreshPnet(); }

void eZones::PnetDisableObstacle(bool disable)
{
    if (!PnetInside())
        return;
    for (eZone* zone : zones_)
        if (zone->Obstacle() && zone->Enabled() && zone->networkShape)
            xPather::xNetwork::DisableObstacle(zone->networkShape.get(), zone->networkId, disable);
}

}  // namespace xEntity
