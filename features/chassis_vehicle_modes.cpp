// The vehicle's movement modes and the speed each of them drives at.
#include <algorithm>

#include "features/chassis_vehicle.h"

namespace xEntity {

namespace {

// The mode a vehicle drives for the one asked of it.
eMovementMode DrivenMode(eMovementMode mode)
{
    switch (mode) {
    case MM_Walk:
    case MM_Sneak:
    case MM_Spot: return MM_Slow;
    case MM_Bow:
    case MM_Assault: return MM_Fast;
    default: return mode;
    }
}

}  // namespace

void eChassisVehicle::SetMovementMode(eMovementMode mode)
{
    const eMovementMode driven = std::min(DrivenMode(mode), GetMovementModeLimit());
    StoreMovementMode(driven);
    StoreMovementSpeed(GetMovementSpeed(driven, MT_Normal));
}

void eChassisVehicle::SetMovementModeLimit(eMovementMode mode)
{
    StoreMovementModeLimit(mode);
    SetMovementMode(GetMovementMode());
}

void eChassisVehicle::SetMovementSpeed(float speed)
{
    float cap = maxSpeed_;
    if (GetMovementModeLimit() != MM_Fast)
        cap = std::min(cap, GetMovementSpeed(GetMovementModeLimit(), MT_Normal));
    // Not a number stands still.
    const float s = speed > 0 ? std::min(speed, std::max(cap, 0.0f)) : 0.0f;
    StoreMovementMode(GetMode(s));
    StoreMovementSpeed(s);
}

eMovementMode eChassisVehicle::GetMode(float speed) const
{
    return speed <= slow_ ? MM_Slow : speed <= normal_ ? MM_Normal : MM_Fast;
}

void eChassisVehicle::ManualAbilities(eEnumFlags<unsigned char, xManual::eAbility>& abilities) const
{
    for (xManual::eAbility ability :
         {xManual::MA_Forward, xManual::MA_Backward, xManual::MA_TurnOne, xManual::MA_TurnOther})
        abilities.Set(ability);
}

}  // namespace xEntity
