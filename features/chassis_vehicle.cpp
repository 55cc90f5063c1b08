// The vehicle chassis: its defaults, the laws of its locomotion block and
// its plain accessors.
#include "features/chassis_vehicle.h"

#include <algorithm>

namespace xEntity {

namespace {

// Converts the locomotion block from km/h, seconds and degrees into the metres, seconds and
// radians the drive code uses, and answers speed and gear queries from the result. The
// constructor's values hold until a block is loaded, and speed limits are scaled by the terrain
// damping at each query, leaving the stored ones intact.
constexpr float kKmh = 0.2777778f;
constexpr float kDegree = 0.017453292f;
constexpr float kTwoPi = 6.2831853f;

}  // namespace

eChassisVehicle::eChassisVehicle()
    : maxSpeed_(25 * kKmh),
      accStarting_(25 * kKmh),
      brakeDeceleration_(1.5f * 25 * kKmh),
      stopDeceleration_(0.5f * 25 * kKmh),
      slow_(5 * kKmh),
      normal_(10 * kKmh),
      fast_(20 * kKmh)
{
}

eResource* eChassisVehicle::NewObject(unsigned long) const { return new eChassisVehicle; }

void eChassisVehicle::OnLocomotionLoader(const eLocomotionLoader& loader)
{
    const float maxSpeed = loader.maxspeed * kKmh;
    maxSpeed_ = maxSpeed;
    // Computed first because the next two lines build on it. At 10 m/s with stop, brake and start
    // times of 1, 0.5 and 1 s this gives 10, then 20 - 10 = 10 for the brake and 10 + 10 = 20 for
    // starting. The brake value is positive only while braketime is shorter than stoptime.
    stopDeceleration_ = maxSpeed / loader.stoptime;
    brakeDeceleration_ = maxSpeed / loader.braketime - stopDeceleration_;
    accStarting_ = maxSpeed / loader.starttime + stopDeceleration_;
    turnRadius_ = loader.turnradius;
    turnSpeed_ = kTwoPi / loader.turntime;
    maxSlope_ = loader.maxslope * kDegree;
    fallSlope_ = loader.fallslope * kDegree;
    forwardGears_ = loader.gears;
    rearGears_ = loader.reargears;
    fast_ = 0.92f * maxSpeed;
    normal_ = 0.67f * maxSpeed;
    slow_ = 0.45f * maxSpeed;
}

float eChassisVehicle::GetMovementSpeed(eMovementMode mode, eMovementType) const
{
    switch (mode) {
    case MM_Slow: return slow_;
    case MM_Normal: return normal_;
    case MM_Fast: return fast_;
    default: return 0;
    }
}

float eChassisVehicle::MaxSpeed() const { return maxSpeed_ * TerrainDamping().current; }

float eChassisVehicle::MaxTurnSpeed() const { return turnSpeed_ * TerrainDamping().current; }

float eChassisVehicle::GearRatio(int gear) const
{
    const eGears& gears = Gears();
    // An index outside the set takes the nearest gear: with three gears, 4 reads the third. The
    // set must hold at least one.
    return gears.ratio[std::clamp(gear, 0, gears.count - 1)];
}

}  // namespace xEntity
