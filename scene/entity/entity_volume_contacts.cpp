// The overlaps found in the contacts of two entities' boundary areas.
#include "scene/entity/internal/entity_volume_contacts.h"

#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/spatial/spatial_area.h"

namespace xEntity::xInternal {
namespace {

bool Touches(const eVolume& volume) { return volume.Able(VA_CONTACT) || volume.Able(VA_OVERLAP); }

// One side of an intersecting pair: its volume begins the overlap with the
// other entity, and its entity hears of both volumes.
void Overlap(eVolume& volume, eVolume& other, eEntity* otherEntity)
{
    if (!volume.Able(VA_OVERLAP))
        return;
    volume.BeginOverlap(otherEntity);
    NC_Overlap(&volume, &other).Send(volume.Owner());
}

}  // namespace

void OverlapContact(eEntity* a, const xSpatial::eCollisionPoint& point)
{
    eEntity* b = point.other ? point.other->Owner() : nullptr;
    // The other entity, quanted too, has the same contact as side 0.
    if (point.side == 1 && (!b || b->UsingQuant()))
        return;
    if (!a || !b || a == b || LinkedTogether(a, b))
        return;
    const eVolumes* first = Volumes(a);
    const eVolumes* second = Volumes(b);
    if (!first || !second || first->Dummy() || second->Dummy())
        return;
    for (eVolume* va : *first) {
        if (!Touches(*va))
            continue;
        for (eVolume* vb : *second) {
            if (!Touches(*vb) || !eVolume::Collide(*va, *vb, nullptr))
                continue;
            Overlap(*va, *vb, b);
            Overlap(*vb, *va, a);
            // A handler may have taken the volume's abilities away.
            if (!Touches(*va))
                break;
        }
    }
}

}  // namespace xEntity::xInternal
