// Driving a vehicle's body: travelling a distance along a direction and
// turning on the spot, with the tracks and wheels that follow.
#include <algorithm>
#include <cmath>

#include "features/chassis_vehicle.h"
#include "features/internal/vehicle_math.h"
#include "features/tracks.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"

namespace xEntity {

namespace {

// Within this angle a turn is done.
constexpr float kAligned = 0.005f;

}  // namespace

void eChassisVehicle::Travel(const Vec2& from, const Vec2& direction, float distance)
{
    UpdatePlacement(from, direction);
    if (eTracks* tracks = Tracks()) {
        tracks->Trace(true);
        tracks->Movement(distance);
    }
    UseEngine();
    Vec3 velocity = Forward();
    velocity.Scale(float(directionSign_) * currentSpeed_);
    SetVelocity(velocity);
    MoveWheels(distance);
}

bool eChassisVehicle::RotateToVector(const Vec3& v)
{
    const float angle = xVehicle::SignedAngle(Forth(), Vec2(v.x, v.y));
    if (std::fabs(angle) <= kAligned)
        return true;
    const float most = MaxTurnSpeed();
    RotateByAngle(-std::clamp(angle, -most, most));
    return false;
}

void eChassisVehicle::RotateByAngle(float a)
{
    UseEngine();
    if (a > 0)
        AddMotion(AS_TurnOne);
    else if (a < 0)
        AddMotion(AS_TurnOther);
    const float c = xMath::Cos(-a), s = xMath::Sin(-a);
    const Vec2& f = Forth();
    const Vec2 turned(c * f.x - s * f.y, s * f.x + c * f.y);
    currentSpeed_ = 0;
    SetVelocity(Vec3(0, 0, 0));
    UpdatePlacement(Vec2(Position().x, Position().y), turned);
    if (eTracks* tracks = Tracks()) {
        const float r = Radius(Owner());
        tracks->Movement(-r * a, r * a);
    }
    RotateWheels(a);
}

}  // namespace xEntity
