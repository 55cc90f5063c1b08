// The overlap state of a volume: begun when the collision processing sees
// it, renewed each quant it is seen again, ended in the first quant without.
#include "scene/entity/entity.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"

namespace xEntity {

void eVolume::ExtenderQuant(bool on) const
{
    eVolumes* volumes = Volumes(owner_);
    if (volumes && !volumes->Dummy())
        volumes->QuantUse(on);
}

void eVolume::BeginOverlap(eEntity* other)
{
    Bit(eVS_OverlapSeen, true);
    if (state_ & eVS_Overlapping)
        return;
    {
        NS_OverlapBegin begin(owner_);
        begin.effector.data = other;
    }
    ExtenderQuant(true);
    Bit(eVS_Overlapping, true);
}

void eVolume::ProcessOverlap()
{
    if ((state_ & eVS_Overlapping) && !(state_ & eVS_OverlapSeen))
        EndOverlap();
    else
        ExtenderQuant(true);
    Bit(eVS_OverlapSeen, false);
}

void eVolume::EndOverlap()
{
    {
        NS_OverlapEnd end(owner_);
    }
    Bit(eVS_Overlapping, (state_ & eVS_OverlapSeen) != 0);
    if (owner_)
        owner_->UpdateQuantUsage();
}

}  // namespace xEntity
