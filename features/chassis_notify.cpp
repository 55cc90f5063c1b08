// What the chassis answers of the entity's notifications, and its
// announcements of motion to scripts.
#include "features/chassis.h"
#include "features/tracks.h"

#include "features/chassis_scripts.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_physics.h"

namespace xEntity {

namespace {

// Builds the notification for the entity with its value; it is delivered
// when it goes, at the end of the call.
template <class NS>
void Announce(eEntity* entity, bool on)
{
    NS script(entity);
    script.on.data = on;
}

void AnnounceBit(eEntity* entity, uint32_t bit, bool on)
{
    switch (bit) {
    case eChassis::AS_TurnOne:
    case eChassis::AS_TurnOther:
        Announce<NS_ChassisTurn>(entity, on);
        break;
    case eChassis::AS_Accelerate:
        Announce<NS_ChassisAccelerate>(entity, on);
        break;
    case eChassis::AS_Brake:
        Announce<NS_ChassisBrake>(entity, on);
        break;
    case eChassis::AS_Move:
        Announce<NS_ChassisMove>(entity, on);
        break;
    default:
        Announce<NS_ChassisEngine>(entity, on);
        break;
    }
}

}  // namespace

void eChassis::OnNotify(eNotify& notify)
{
    // The registration pass records these in this order.
    if (Notify<NC_Rix>()) {
    } else if (Notify<NC_Spawn>()) {
        if (!Owner()->ExtenderFind("chassis_manager"))
            OnSpawn();
    } else if (NotifyAfter<NC_Quant>("brain", eNF_Passive)) {
        OnQuant();
        ClearMovementBlocks();
        SubmitNotifications();
    } else if (Notify<NC_Stationary>()) {
        velocity_ = Vec3(0, 0, 0);
    } else if (Notify<NC_Inactive>()) {
        if (tracks_)
            tracks_->Trace(false);
    } else if (Notify<NC_Simulation>()) {
        if (!xPhysics::Simulating(Owner()))
            velocity_ = Vec3(0, 0, 0);
    } else if (Notify<NC_GetPlacement>()) {
        auto& placement = static_cast<NC_GetPlacement&>(notify);
        GetPlacement(placement.result, placement.position, placement.direction);
        placement.Answer();
    } else if (NotifyFirst<NC_Skeleton>()) {
        OnSkeletonChanged();
    } else if (NotifyAfter<NC_Destroy>("chassis_manager")) {
        RemoveCollisionTrack();
    } else if (NotifyAfter<NC_GetVelocity>("simulator")) {
        static_cast<NC_GetVelocity&>(notify).Value(velocity_);
    } else if (Notify<NC_DebugInfo>()) {
    } else if (Notify<NC_Operatable>()) {
        if (!Owner()->Operatable())
            DropManual();
    } else if (Notify<NC_Delete>() || Notify<NC_ManualDrop>()) {
        DropManual();
    } else if (Notify<NC_Quantable>()) {
        SubmitNotifications();
    } else if (Notify<NC_Falldown>()) {
        if (Flying() || Floating())
            notify.Answer();
    } else if (Notify<NC_Terrain>()) {
        // Not in the list the kinds inherit, but the damping follows the
        // land only through it.
        OnTerrain();
    }
}

void eChassis::OnTerrain()
{
    const auto found = damping_.byType.find(Owner()->TerrainType().PP());
    damping_.current = found != damping_.byType.end() ? found->second : damping_.defaultValue;
}

void eChassis::SubmitNotifications()
{
    eEntity* entity = Owner();
    // Stops first: moving, then either turn.
    for (uint32_t bit : {uint32_t(AS_Move), uint32_t(AS_TurnOne), uint32_t(AS_TurnOther)})
        if ((submitted_ & bit) && !(quantMotion_ & bit)) {
            submitted_ &= ~bit;
            AnnounceBit(entity, bit, false);
        }
    for (uint32_t bit = AS_TurnOne; bit <= AS_Engine; bit <<= 1)
        if ((submitted_ ^ quantMotion_) & bit) {
            submitted_ ^= bit;
            AnnounceBit(entity, bit, (submitted_ & bit) != 0);
        }
    quantMotion_ = 0;
}

}  // namespace xEntity
