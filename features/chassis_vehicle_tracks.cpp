// The collision tracks a vehicle hands the resolver: ahead along its path,
// or straight on and round a circle under the player's hand.
#include <cmath>

#include "features/chassis_vehicle.h"
#include "features/collision_track.h"
#include "features/internal/vehicle_math.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"

namespace xEntity {

namespace {

// Predicts where the vehicle will be at even steps of time and hands those points to the collision
// resolver. Under a path the points come from a controller run ahead; under the player's hand they
// lie on a line or a circle and are renewed only after a set period. The builders borrow the
// storage of trackPoints_ and InsertReusing gives it back, so its contents mean nothing between
// calls.
constexpr float kAligned = 0.005f;
constexpr float kPathStep = 0.1f;
constexpr int kPathSteps = 29;
constexpr float kManualStep = 0.3f;
constexpr int kManualPoints = 10;
constexpr uint32_t kManualPeriod = 300;

}  // namespace

// Must come last in a builder, since the swap takes the points out of the track.
void eChassisVehicle::InsertReusing(xPather::xCollision::eTrack& track)
{
    InsertCollisionTrack(track);
    trackPoints_.swap(track.points);
}

bool eChassisVehicle::UpdateCollisionTrack(const xPather::xLocomotion::eController& controller)
{
    xPather::xCollision::eTrack track(Owner(), kPathStep, false);
    track.points.swap(trackPoints_);
    track.points.clear();
    // A copy runs ahead, so the real controller keeps its place on the path.
    xPather::xLocomotion::eController ahead = controller;
    Vec2 at;
    ahead.GetPosition(at);
    track.points.push_back(at);
    Vec2 direction = Forth();
    float turn = 0;
    for (int i = 0; i < kPathSteps && !ahead.IsEnd(); ++i) {
        // A turn under way is not measured again, although the copy still stands on the same edge.
        if (ahead.IsEdge() && !(turn > 0)) {
            Vec2 tangent;
            ahead.GetTangent(tangent);
            turn = std::fabs(xVehicle::SignedAngle(direction, tangent));
            if (turn <= kAligned)
                turn = 0;
            direction = tangent;
        }
        // The vehicle turns on the spot, so its point repeats: a turn of 1 at 0.4 a step leaves
        // 0.6, then 0.2, and the third step drives on.
        if (turn > 0)
            turn -= MaxTurnSpeed() * kPathStep;
        if (!(turn > 0)) {
            float distance = GetMovementSpeed() * kPathStep;
            ahead.MoveToEdge(distance);
        }
        ahead.GetPosition(at);
        track.points.push_back(at);
    }
    InsertReusing(track);
    return true;
}

void eChassisVehicle::UpdateCollisionTrack(float speed)
{
    // Both manual forms share this time, so a change from line to circle also waits for the period
    // to end.
    if (int32_t(eQuantImpl::current - collisionTrackTime_) < 0)
        return;
    collisionTrackTime_ = eQuantImpl::current + kManualPeriod;
    xPather::xCollision::eTrack track(Owner(), kManualStep, true);
    track.points.swap(trackPoints_);
    track.points.clear();
    const Vec2 from(Position().x, Position().y);
    for (int i = 0; i < kManualPoints; ++i) {
        Vec2 at = from;
        // The first point is the vehicle itself; at a speed of 10 the others follow 3 apart, up to
        // 27. A negative speed lays them out behind.
        at.DisplaceU(Forth(), speed * kManualStep * float(i));
        track.points.push_back(at);
    }
    InsertReusing(track);
}

void eChassisVehicle::UpdateCollisionTrack(float speed, const Vec2& centre, float radius)
{
    if (int32_t(eQuantImpl::current - collisionTrackTime_) < 0)
        return;
    collisionTrackTime_ = eQuantImpl::current + kManualPeriod;
    xPather::xCollision::eTrack track(Owner(), kManualStep, true);
    track.points.swap(trackPoints_);
    track.points.clear();
    const float r = std::fabs(radius);
    const float start = xMath::Atan2(Position().y - centre.y, Position().x - centre.x);
    // A circle of no size holds the vehicle where it is.
    const float advance = radius != 0 ? speed / radius * kManualStep : 0.0f;
    for (int i = 0; i < kManualPoints; ++i) {
        Vec2 at;
        at.SetSpherical(start + advance * float(i), r, centre);
        track.points.push_back(at);
    }
    InsertReusing(track);
}

void eChassisVehicle::KillCollisionTrack()
{
    eChassis::KillCollisionTrack();
    // The next manual update may then build a track at once.
    collisionTrackTime_ = eQuantImpl::current;
}

}  // namespace xEntity
