// The airborne chassis in the air: taking off and landing on altitude
// changes, the bank that follows the turns, the climb and sink toward the
// altitude and the placement that the flight leaves.
#include <algorithm>
#include <cmath>

#include "features/chassis_airborne.h"
#include "features/chassis_manager.h"
#include "features/internal/vehicle_math.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_zones.h"

namespace xEntity {

namespace {

// Carries the aircraft between ground and altitude and builds the placement it flies with. OnQuant
// acts on a changed altitude through ProcessAltitude, which moves mode_ to InFlight or Landing.
// Travel then goes by mode_: in flight, FlightStep advances the vertical speed and writes flight_,
// which GetPlacement hands out while flightValid_ holds; in the other modes the wheeled base class
// places the body. The first Travel after mode_ becomes Landing counts a ground contact and
// completes the landing, which can also hand the entity to another chassis of its manager.
constexpr float kTiny = 0.00001f;
// The component bits are read again this often (ms).
constexpr uint32_t kComponentPeriod = 400;

void EnableObstacles(eEntity* entity, bool on)
{
    if (eZones* zones = Zones(entity))
        zones->EnableObstacles(on);
}

// Rotates v about the unit axis by angle (right-handed).
Vec3 Rotated(const Vec3& v, const Vec3& axis, float angle)
{
    // Rodrigues' formula: the part of v along the axis stays, the rest turns. The axis must have
    // length 1, or the result is scaled as well.
    const float c = std::cos(angle), s = std::sin(angle);
    Vec3 cross;
    cross.SetCross(axis, v);
    const float along = axis.x * v.x + axis.y * v.y + axis.z * v.z;
    return Vec3(v.x * c + cross.x * s + axis.x * along * (1 - c), v.y * c + cross.y * s + axis.y * along * (1 - c),
                v.z * c + cross.z * s + axis.z * along * (1 - c));
}

}  // namespace

void eChassisAirborne::CompleteLanding()
{
    mode_ = Inactive;
    eChassisManager* manager = ChassisManager(Owner());
    // The flag is cleared before the call because SwitchAirborne chooses by it: still set, it
    // would ask for the airborne chassis instead of the wheeled one.
    if (manager && manager->AirborneStart()) {
        manager->AirborneStart(false);
        manager->SwitchAirborne();
    }
}

// Altitude 0 stands for the ground. Reached from InFlight it starts a landing; any other altitude
// starts a takeoff unless the aircraft flies already, so a change from 50 to 80 in the air sends
// no event and FlightStep just heads for the new height.
void eChassisAirborne::ProcessAltitude(bool groundTarget)
{
    if (altitude_ == 0) {
        if (groundTarget && groundContacts_ > 0) {
            CompleteLanding();
            return;
        }
        if (mode_ == InFlight) {
            mode_ = Landing;
            NS_Custom("landing", Owner());
            EnableObstacles(Owner(), true);
        }
    } else if (mode_ != InFlight) {
        // Turn and bank left over from the ground are dropped, so the flight begins straight.
        currentTurnSpeed_ = 0;
        bank_.Current(0);
        mode_ = InFlight;
        NS_Custom("takeoff", Owner());
        EnableObstacles(Owner(), false);
    }
    altitudeDirty_ = false;
    groundTarget_ = mode_ == Landing;
}

void eChassisAirborne::ResetAltitude()
{
    altitude_ = 0;
    groundTarget_ = true;
    altitudeDirty_ = false;
}

void eChassisAirborne::OnQuant()
{
    eChassisWheel::OnQuant();
    bank_.Advance(eQuantImpl::delta);
    if (altitudeDirty_)
        ProcessAltitude(groundTarget_);
    // ApplySimulationForces works from these bits, so they are read while physics simulates: at
    // once the first time, then after 400 ms or more.
    if (xPhysics::Simulating(Owner()) &&
        (!componentsRead_ || eQuantImpl::current - componentTime_ >= kComponentPeriod)) {
        static const eTag wingLeft("wingleft"), wingRight("wingright"), tail("body_back"), engine("engine");
        componentsRead_ = true;
        componentTime_ = eQuantImpl::current;
        components_ = uint8_t((ComponentWork(wingLeft) ? CB_WingLeft : 0) | (ComponentWork(wingRight) ? CB_WingRight : 0) |
                              (ComponentWork(tail) ? CB_Tail : 0) | (ComponentWork(engine) ? CB_Engine : 0));
    }
    AddMotion(AS_Move);
}

void eChassisAirborne::FlightStep(const Vec2& target, const Vec2& direction)
{
    const float delta = eQuantImpl::delta;
    const float a = verticalAcceleration_;
    const float height = Position().z;
    const float d = altitude_ - height;
    const float oldSpeed = verticalSpeed_;
    // The distance needed to stop, speed squared over 2a. With a = 2 and a speed of 4 it is 4: at
    // 10 from the altitude the speed still grows toward it, at 3 it shrinks.
    const float braking = verticalSpeed_ * verticalSpeed_ / (2 * a);
    if (std::fabs(d) > braking) {
        verticalSpeed_ += d > 0 ? a * delta : -a * delta;
        verticalSpeed_ = std::clamp(verticalSpeed_, -maxVerticalSpeed_, maxVerticalSpeed_);
    } else {
        const float step = a * delta;
        verticalSpeed_ = std::fabs(verticalSpeed_) <= step ? 0 : verticalSpeed_ - std::copysign(step, verticalSpeed_);
    }
    float newHeight = height + verticalSpeed_ * delta;
    // A last step shorter than the quant ends at the altitude, at rest.
    if (std::fabs(verticalSpeed_) * delta > std::fabs(d) && delta > std::fabs(oldSpeed) / a) {
        newHeight = altitude_;
        verticalSpeed_ = 0;
    }
    const Vec3 side(direction.y, -direction.x, 0);
    Vec3 up = Vec3::K;
    Vec3 forward(direction, 0);
    const Vec3& velocity = Velocity();
    // Near standstill the axes stay level and climbRatio_ keeps its last value.
    if (std::fabs(velocity.x) > kTiny || std::fabs(velocity.y) > kTiny || std::fabs(velocity.z) > kTiny) {
        Vec3 flight(currentSpeed_ * direction.x * delta, currentSpeed_ * direction.y * delta, verticalSpeed_ * delta);
        flight.Unify();
        climbRatio_ = verticalSpeed_ / maxVerticalSpeed_;
        up.SetCross(side, flight);
        // A positive bank turns counter-clockwise: the up axis leans left.
        up = Rotated(up, flight, -bank_.Current());
        forward.SetCross(up, side);
    }
    flight_.AxisX() = forward;
    flight_.AxisZ() = up;
    flight_.AxisY().SetCross(up, forward);
    flight_.Position() = Vec3(target, newHeight);
}

void eChassisAirborne::Travel(const Vec2& from, const Vec2& direction, float distance)
{
    flightValid_ = true;
    groundContacts_ = 0;
    if (mode_ == InFlight) {
        Vec2 d = direction;
        if (d.Norm2() <= kTiny)
            d = Vec2(1, 0);
        else
            d.Unify();
        // flight_ is filled before the base class travels, so a placement asked for from here on
        // is this quant's.
        FlightStep(from, d);
    } else {
        // On the ground the body stands on its wheels: a landing is done.
        flightValid_ = false;
        groundContacts_ = 1;
    }
    eChassisWheel::Travel(from, direction, distance);
    if (mode_ == Landing && groundContacts_ > 0)
        CompleteLanding();
}

void eChassisAirborne::GetPlacement(Matrix34& m, const Vec3* pos, const Vec3* dir)
{
    if (mode_ != InFlight || !flightValid_) {
        eChassisWheel::GetPlacement(m, pos, dir);
        return;
    }
    m = flight_;
}


}  // namespace xEntity
