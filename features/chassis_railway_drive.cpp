// A rail vehicle on the rails: its wheelsets on the nearest segments, its
// placement on the two rail points, the drive by gear, coasting and the
// pull of the vehicle ahead, the quant with its obstacle scan, move
// orders, the collision track and the hand-over to physics off the rails.
#include <algorithm>
#include <cmath>

#include "features/chassis_railway.h"
#include "features/internal/vehicle_math.h"
#include "features/order_move.h"
#include "features/railway.h"
#include "geometry/matrix34.h"
#include "loombase/quant.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_ik.h"
#include "scene/bone/bone_revolute.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_physics.h"
#include "scene/land/land_queries.h"
#include "features/collision_track.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_locomotion.h"
#include "scene/pp/pp_path.h"
#include "scene/pp/pp_trajectory.h"

namespace xEntity {

namespace {

// Serves as the dead zone for speeds, distances and velocity components, and in GetPlacement as a
// limit on a squared length.
constexpr float kTiny = 0.00001f;
// Counted in the units of eQuantImpl::current, as are the times it is added to.
constexpr uint32_t kScanPeriod = 200;
constexpr float kPi = 3.14159265f;

Vec2 Flat2(const Vec3& v) { return Vec2(v.x, v.y); }

// The point of the frame m at local.
Vec3 At(const Matrix34& m, const Vec3& local)
{
    const Matrix33& r = m.Rotation();
    return m.Position() + xVehicle::Scaled(r.AxisX(), local.x) + xVehicle::Scaled(r.AxisY(), local.y) +
           xVehicle::Scaled(r.AxisZ(), local.z);
}

// Values within kTiny of zero count as 0, so a standing vehicle and gear 0 compare as equal when
// Move picks its motion bits.
int Sign(float v) { return v > kTiny ? 1 : (v < -kTiny ? -1 : 0); }

// The result has unit length whatever the input: a zero vector gives (1, 0) instead of a division
// by zero.
Vec2 Normalised(const Vec2& v)
{
    const float l = std::sqrt(v.x * v.x + v.y * v.y);
    return l > 0 ? Vec2(v.x / l, v.y / l) : Vec2(1, 0);
}

}  // namespace

// Only a segment strictly nearer than radius is taken, and on equal distances the first one stays.
// With nothing in reach the result is null and out is left as the caller set it.
eRailway* eChassisRailway::ClosestSegment(const Vec2& point, Vec2& out, float radius)
{
    const eRailway::eBase* base = eRailway::eBase::SE_Find();
    if (!base)
        return nullptr;
    eRailway* best = nullptr;
    float bestDistance = radius * radius;
    Vec2 closest(0, 0);
    for (eRailway* segment : base->segments) {
        const float d = segment->SqrDistance(point, closest);
        if (d < bestDistance) {
            bestDistance = d;
            best = segment;
            out = closest;
        }
    }
    return best;
}

// Fills found[i] for each point, null when no segment is within radius; outs[i] is written only on
// a hit. Counts other than 2, or no rail base, go through the single search.
void eChassisRailway::ClosestSegments(const Vec2* points, Vec2* outs, eRailway** found, int count, float radius)
{
    const eRailway::eBase* base = eRailway::eBase::SE_Find();
    if (count != 2 || !base) {
        for (int i = 0; i < count; ++i)
            found[i] = ClosestSegment(points[i], outs[i], radius);
        return;
    }
    // One pass for both: each segment's trajectory is asked for either
    // point in turn; a segment without one is never the nearest.
    const Vec2 a = points[0], b = points[1];
    float bestA = radius * radius, bestB = bestA;
    found[0] = found[1] = nullptr;
    Vec2 closest(0, 0);
    for (eRailway* segment : base->segments) {
        const xPather::xTrajectory::eBasic* trajectory = segment->Trajectory();
        if (!trajectory)
            continue;
        float d = trajectory->SqrDistance(a, closest);
        if (d < bestA) {
            bestA = d;
            found[0] = segment;
            outs[0] = closest;
        }
        d = trajectory->SqrDistance(b, closest);
        if (d < bestB) {
            bestB = d;
            found[1] = segment;
            outs[1] = closest;
        }
    }
}

// An entity not yet spawned may have no pivots so far, so OnSkeletonChanged runs first; without
// pivots the search below would mark the chassis broken.
void eChassisRailway::UpdateWheelsets()
{
    if (!Owner())
        return;
    if (!Owner()->Spawned() && !wheelsets_[0].pivot && !wheelsets_[1].pivot)
        OnSkeletonChanged();
    UpdateWheelsets(Owner()->MatrixWorld());
}

// Rebinds both wheelsets to the segments nearest their pivots, with the body assumed at the given
// matrix. It changes state even for a trial placement: segment use, tau and deltaTau all follow
// the last matrix passed in.
void eChassisRailway::UpdateWheelsets(const Matrix34& body)
{
    // A locomotive moving itself holds to rails within 0.25 of its pivots; other placements may
    // snap from up to 1.0 away.
    const float radius = SelfPlacing() && Locomotive() ? 0.25f : 1.0f;
    // Both pivots are sought in one pass over the segments.
    Vec2 pivots[2] = {Vec2(0, 0), Vec2(0, 0)}, points[2] = {Vec2(0, 0), Vec2(0, 0)};
    eRailway* found[2] = {nullptr, nullptr};
    int sought = 0;
    // Only wheelsets with a pivot are packed into pivots, so the loop below must step next in the
    // same order and only for those, or results would go to the wrong wheelset.
    for (const eWheelset& wheelset : wheelsets_)
        if (wheelset.pivot)
            pivots[sought++] = Flat2(At(body, wheelset.local));
    ClosestSegments(pivots, points, found, sought, radius);
    int next = 0;
    for (eWheelset& wheelset : wheelsets_) {
        // The old segment is released before the new one is claimed, so a wheelset staying on its
        // segment ends with it marked used.
        if (wheelset.OnRail())
            wheelset.segment->Used(false);
        wheelset.segment = nullptr;
        if (!wheelset.pivot) {
            wheelset.segmentEntity = nullptr;
            Broken(true);
            continue;
        }
        const Vec2 point = points[next];
        wheelset.segment = found[next++];
        eEntity* owner = wheelset.segment ? wheelset.segment->Owner() : nullptr;
        if (wheelset.segmentEntity.Get() != owner)
            wheelset.segmentEntity = owner;
        if (!owner)
            continue;
        wheelset.segment->Used(true);
        const xPather::xTrajectory::eBasic* trajectory = wheelset.segment->Trajectory();
        const float t = trajectory->Tau(point);
        // The sign of deltaTau tells CrushScan which way the wheelset runs along its trajectory:
        // from 0.40 to 0.43 gives 0.03. Tau values of two different trajectories can't be
        // compared, so a change of segment gives 0.
        wheelset.deltaTau = trajectory == wheelset.trajectory ? t - wheelset.tau : 0;
        wheelset.tau = t;
        wheelset.trajectory = trajectory;
    }
}

// Sets the body between its two rail points, facing from wheelset 1 to wheelset 0. The requested
// heading only decides where the rails are sought; the final heading comes from the points found.
void eChassisRailway::GetPlacement(Matrix34& m, const Vec3* pos, const Vec3* dir)
{
    if (Broken() || !Owner()) {
        eChassisVehicle::GetPlacement(m, pos, dir);
        return;
    }
    const Vec3 at = pos ? *pos : Position();
    Vec2 heading = Forth();
    if (dir) {
        const Vec2 d(dir->x, dir->y);
        // A direction that is vertical or nearly so has no heading on the ground and falls back to
        // (1, 0).
        heading = d.x * d.x + d.y * d.y > kTiny ? Normalised(d) : Vec2(1, 0);
    }
    // The wheelsets are sought with the body at the new place.
    const Matrix34 trial = xVehicle::Upright(heading, at);
    UpdateWheelsets(trial);
    Vec3 points[2];
    for (size_t i = 0; i < 2; ++i) {
        const eWheelset& wheelset = wheelsets_[i];
        // A wheelset off the rails keeps its trial position, and one without a pivot uses the
        // requested place, so both points are always defined.
        Vec2 p = Flat2(at);
        if (wheelset.OnRail())
            wheelset.segment->Trajectory()->GetPosition(wheelset.tau, p);
        else if (wheelset.pivot)
            p = Flat2(At(trial, wheelset.local));
        points[i] = Vec3(p.x, p.y, xScene::LandAltitude(p));
    }
    const Vec3 d = points[0] - points[1];
    Vec2 forward(1, 0);
    // Points that coincide give no direction; forward then stays (1, 0).
    if (d.x * d.x + d.y * d.y > 1e-10f)
        forward = Normalised(Vec2(d.x, d.y));
    m = xVehicle::Upright(forward, Vec3(0, 0, 0));
    // m still has a zero position here, so At gives just the turned pivotOffset_, which is added
    // to the midpoint. Points (10, 0) and (4, 0) give forward (1, 0) and midpoint (7, 0). The
    // height is taken anew from the land at the final place.
    Vec3 p = At(m, pivotOffset_) + xVehicle::Scaled(points[0] + points[1], 0.5f);
    p.z = xScene::LandAltitude(Vec2(p.x, p.y));
    m.Position() = p;
    // The bogies turn along the rails.
    for (const eWheelset& wheelset : wheelsets_) {
        if (!wheelset.OnRail() || !wheelset.pivotJoint)
            continue;
        Vec2 tangent;
        wheelset.segment->Trajectory()->GetTangent(wheelset.tau, tangent);
        // A trajectory may run against the vehicle's heading. Turning its tangent round keeps the
        // bogie within a quarter turn of the body.
        if (xVehicle::Dot(tangent, forward) < 0)
            tangent = Vec2(-tangent.x, -tangent.y);
        // Rounding can push the dot product slightly past 1, where acos gives NaN, hence the
        // clamp. acos yields no side, so the sign comes from the cross product.
        const float angle = std::acos(std::clamp(xVehicle::Dot(forward, tangent), -1.0f, 1.0f)) *
                            float(Sign(xVehicle::Cross(forward, tangent)));
        wheelset.pivotJoint->Value(std::remainder(angle, 2 * kPi));
    }
}

// Brings the speed towards zero from either side without crossing it. With a step of 0.2, a speed
// of -0.5 becomes -0.3 and 0.15 becomes 0.
void eChassisRailway::Decay(float rate, float dt)
{
    const float step = rate * dt;
    if (std::fabs(currentSpeed_) <= step)
        currentSpeed_ = 0;
    else
        currentSpeed_ -= currentSpeed_ > 0 ? step : -step;
}

// Starts a walk through the coupled vehicles. walk_ is also cleared by FindLocomotive and
// FarthestWheelset, so neither of them may be called on this chassis while the walk is under way.
void eChassisRailway::Move(eChassisRailway* leader, const Vec3& offset, uint32_t motion)
{
    walk_.clear();
    Move(leader, offset, motion, walk_);
}

// Moves this vehicle for one quant, then passes the motion to each coupled partner with this one
// as its leader. Speed comes from one of three sources: the gear for a locomotive without a
// leader, decay for a wagon without one, and the leader's velocity otherwise.
void eChassisRailway::Move(eChassisRailway* leader, const Vec3& offset, uint32_t motion,
                           std::vector<const eChassisRailway*>& seen)
{
    if (!Visit(seen))
        return;
    const float dt = eQuantImpl::delta;
    const Vec3 forward = Forward();
    float distance = 0;
    float speed = 0;
    if (Locomotive() && !leader) {
        if (gear_ == 0 || Blocked())
            Decay(brakeDeceleration_, dt);
        else
            currentSpeed_ = std::clamp(currentSpeed_ + float(gear_) * accStarting_ * dt, -GetMovementSpeed(),
                                       GetMovementSpeed());
        speed = currentSpeed_;
        distance = speed * dt;
    } else if (!leader) {
        Decay(stopDeceleration_, dt);
        speed = currentSpeed_;
        distance = speed * dt;
    } else {
        const Vec3& v = leader->Velocity();
        currentSpeed_ = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        if (currentSpeed_ < kTiny)
            currentSpeed_ = 0;
        // A led vehicle travels just far enough along its own heading to close the coupler gap, so
        // errors don't build up over time. Facing (-1, 0, 0) with a gap of (0.5, 0, 0) gives
        // distance -0.5, and it runs backwards at the leader's pace.
        distance = xVehicle::Dot(offset, forward);
        if (std::fabs(distance) < kTiny)
            distance = 0;
        speed = distance < 0 ? -currentSpeed_ : currentSpeed_;
    }
    uint32_t bits = 0;
    if (std::fabs(speed) >= kTiny) {
        // UpdateWheelsets, reached through GetPlacement, reads this flag to choose its search
        // radius, so it must be set before the call and cleared after the placement.
        Flag(RF_SelfPlacing, true);
        Forth(xVehicle::Flat(forward));
        const Vec3 at = Position() + xVehicle::Scaled(forward, distance);
        Matrix34 m;
        GetPlacement(m, &at, &forward);
        Owner()->SetPlacementMatrix(m, PC_ALL, this);
        Flag(RF_SelfPlacing, false);
        MoveWheels(distance);
    } else {
        currentSpeed_ = speed = 0;
    }
    if (leader) {
        // Kept for OnQuant, which adds it as the motion of a guided wagon.
        linkedAnimation_ = motion;
        bits = motion;
    } else {
        // Gear 1 at speed 3 below the limit gives AS_Move and AS_Accelerate; gear 0 at speed 3
        // gives AS_Move and AS_Brake; gear 0 at rest gives no bits.
        const bool moving = std::fabs(speed) >= kTiny;
        if (moving)
            bits |= AS_Move;
        if (moving && std::fabs(speed) < GetMovementSpeed() && Sign(float(gear_)) == Sign(speed))
            bits |= AS_Accelerate;
        if (Sign(float(gear_)) != Sign(speed))
            bits |= AS_Brake;
        AddMotion(bits);
    }
    // Must come before the walk over the links, since each partner takes its speed from the
    // leader's Velocity(). Forward() is read again because the placement may have turned the
    // vehicle.
    SetVelocity(xVehicle::Scaled(Forward(), speed));
    TrackAhead(false);
    for (eLink& link : links_) {
        eEntity* entity = link.entity.Get();
        // Vehicles under physics are left to the simulation, and the leader has already moved.
        if (!entity || xPhysics::Simulating(entity) || (leader && entity == leader->Owner()))
            continue;
        auto* partner = dynamic_cast<eChassisRailway*>(Chassis(entity));
        if (!partner)
            continue;
        const xBone::eBone* own = nullptr;
        const xBone::eBone* theirs = nullptr;
        for (const xBone::eBone* b : couplers_)
            if (b->Name() == link.bone)
                own = b;
        for (const xBone::eBone* b : partner->couplers_)
            if (b->Name() == link.partnerBone)
                theirs = b;
        // Taken after this vehicle was placed, so the gap includes its travel in this quant. If
        // either coupler isn't found the gap is zero and the partner gets no distance.
        const Vec3 gap = own && theirs ? own->Position() - theirs->Position() : Vec3(0, 0, 0);
        partner->Move(this, gap, bits, seen);
    }
    // Dead links go only after the loop, as erasing inside it would invalidate the iteration.
    // Visit stops a ring of wagons from re-entering this Move and erasing while the loop still
    // runs.
    std::erase_if(links_, [](const eLink& link) { return !link.entity.Get(); });
}

// Tells whether the periodic obstacle scan is due and sets the next time. A scanTimer_ of 0 means
// nothing is scheduled yet: the first call is due at once and picks a random phase, which spreads
// the scans of several locomotives over different quants.
bool eChassisRailway::ScanDue()
{
    const uint32_t now = eQuantImpl::current;
    if (scanTimer_ == 0) {
        scanTimer_ = now + uint32_t(xVehicle::Fraction() * float(kScanPeriod));
        // 0 is reserved for the unscheduled state.
        if (scanTimer_ == 0)
            scanTimer_ = 1;
        return true;
    }
    // The signed difference still works when the counter wraps: now 5 and timer 0xFFFFFFFB give
    // 10, which is due.
    if (int32_t(now - scanTimer_) < 0)
        return false;
    scanTimer_ += kScanPeriod;
    return true;
}

// Physics comes first and can end the quant. A locomotive sets its gear and block flag before Move
// uses them. A wagon moves itself only when unguided; a guided one is moved by its leader's walk,
// and moving it here too would count its travel twice.
void eChassisRailway::OnQuant()
{
    if (CheckStartPhysics())
        return;
    if (Locomotive()) {
        if (CommandWord() != 0) {
            // Manual steering replaces the periodic rail scan with the check of the map bounds.
            ManualSimulation();
            PatherBoundOutScan();
        } else if (ScanDue() && gear_ != 0)
            CrushScan();
        // Comes after the commands, so a vehicle that can't be operated brakes whatever was
        // ordered.
        if (!Owner()->Operatable())
            gear_ = 0;
        Move(nullptr, Vec3(0, 0, 0), 0);
        return;
    }
    const Vec3& v = Velocity();
    if (std::fabs(v.x) <= kTiny && std::fabs(v.y) <= kTiny && std::fabs(v.z) <= kTiny)
        return;
    if (!Guided())
        Move(nullptr, Vec3(0, 0, 0), 0);
    else
        AddMotion(linkedAnimation_);
}

// Bit 0 orders forward and bit 1 backward. Both together cancel out, so a word of 3 gives gear 0
// just as a word with neither bit does.
void eChassisRailway::ManualSimulation()
{
    const bool forward = (CommandWord() & 1u) != 0, backward = (CommandWord() & 2u) != 0;
    if (forward != backward) {
        gear_ = forward ? 1 : -1;
        if (Manual())
            Flag(RF_Blocked, false);
    } else {
        gear_ = 0;
    }
}

// Once the base class has moved the wheels, each guide chain is solved again so that it reaches
// its point's new position.
void eChassisRailway::MoveWheels(float distance)
{
    eChassisVehicle::MoveWheels(distance);
    for (const auto& [point, guide] : guides_) {
        xBone::xIk::eGoal goal;
        goal.vector = point->Position();
        goal.kind = xBone::xIk::eGoal::GK_POINT;
        xBone::xIk::ChainCalc(guide, goal, 0, 0);
        xBone::xIk::ChainApply(guide, xBone::xIk::AM_IMMEDIATE);
    }
}

// Probes one unit ahead of the train's leading wheelset in the direction of the gear and blocks
// the drive when ConstrainByMap pulls the probe back to the vehicle's own position.
void eChassisRailway::PatherBoundOutScan()
{
    if (!Manual() || gear_ == 0)
        return;
    Flag(RF_Blocked, false);
    const eWheelset& w = FarthestWheelset(wheelsets_[gear_ == 1 ? 0 : 1], nullptr);
    const Vec3 from = w.pivot ? w.pivot->Position() : Position();
    const Vec3 step = xVehicle::Scaled(Forward(), float(gear_));
    Vec3 probe(from.x + step.x, from.y + step.y, from.z);
    const bool ignoring = IgnorePatherBounds();
    // The constraint has to apply even to a vehicle that normally ignores the bounds; the setting
    // is put back straight after.
    Set(F_IgnorePatherBounds, false);
    ConstrainByMap(probe, Position());
    Set(F_IgnorePatherBounds, ignoring);
    if (std::fabs(probe.x - Position().x) < kTiny && std::fabs(probe.y - Position().y) < kTiny)
        Flag(RF_Blocked, true);
}

// A true result ends the quant in OnQuant. On the rails the general rule decides. Off them or
// broken, a vehicle at rest stays put without starting a simulation, while a moving one asks for
// physics.
bool eChassisRailway::CheckStartPhysics()
{
    if (wheelsets_[0].OnRail() && wheelsets_[1].OnRail() && !Broken())
        return eChassisVehicle::CheckStartPhysics();
    const Vec3& v = Velocity();
    if (v.x == 0 && v.y == 0 && v.z == 0)
        return true;
    return xPhysics::SimulationTry(Owner(), SR_AUTO, "StartPhysicsOnRailEnd");
}

// The travel until standstill at constant braking, v²/2a. A speed of 10 with deceleration 2 takes
// t = 5 and gives 5 * (10 - 5) = 25. Without a braking rate the result is 0.
float eChassisRailway::BreakingDistance() const
{
    const float v = std::fabs(currentSpeed_);
    if (brakeDeceleration_ <= 0)
        return 0;
    const float t = v / brakeDeceleration_;
    return t * (v - t * brakeDeceleration_ * 0.5f);
}

// Follows the rails ahead of the train's leading wheelset and sets RF_Blocked when the way is
// impassable or ends within the distance needed to stop. Move then brakes despite the gear.
void eChassisRailway::CrushScan()
{
    eChassisRailway* owner = nullptr;
    const eWheelset& w = FarthestWheelset(wheelsets_[gear_ == 1 ? 0 : 1], &owner);
    // With no tau change, at rest or just after a change of segment, the direction along the rail
    // is unknown. Setting the timer to now makes the scan due again in the next quant, and
    // RF_Blocked keeps its last value.
    if (w.deltaTau == 0 || !w.OnRail()) {
        scanTimer_ = eQuantImpl::current;
        return;
    }
    Flag(RF_Blocked, false);
    const float v = std::fabs(currentSpeed_);
    const float maxSpeed = MaxSpeed() > kTiny ? MaxSpeed() : 1;
    // The look-ahead is the braking distance plus margins that grow with speed. With v 10, top
    // speed 20, accStarting_ 2 and braking distance 25 it is 0.625 + 2.04 + 25 + 0.75 = 28.415.
    float left = (v / maxSpeed) * 1.25f + (accStarting_ * 0.1f + v) * 0.2f + BreakingDistance() + 0.75f;
    const eRailway* segment = w.segment;
    float t = w.tau;
    bool forward = w.deltaTau > 0;
    // The passage is costed for the vehicle at the head of the train, which need not be this one.
    const xPather::eHandle handle(owner ? owner->Owner() : Owner());
    // A network of n segments is crossed n times at most.
    for (int steps = 0; steps < 1 << 16; ++steps) {
        const xPather::xTrajectory::eBasic* trajectory = segment->Trajectory();
        float e = forward ? 1.0f : 0.0f;
        const float length = std::max(trajectory->length, kTiny);
        left -= std::fabs(e - t) * length;
        // left is negative here, so e moves back from the segment's end to where the look-ahead
        // stops. Forward from t 0.5 on length 20 with 4 left: left becomes -6 and e becomes 1 -
        // 0.3 = 0.7.
        if (left < 0)
            e += (forward ? 1.0f : -1.0f) * left / length;
        if (xPather::PassageCost(handle, *trajectory, std::min(t, e), std::max(t, e), nullptr) >= 100000) {
            Flag(RF_Blocked, true);
            return;
        }
        if (left <= 0)
            return;
        Vec2 p1, p2, point;
        trajectory->GetPosition(forward ? 0.999f : 0.001f, p1);
        trajectory->GetPosition(forward ? 1.0f : 0.0f, p2);
        // The next segment is sought two units past the end, along the last bit of track. At the
        // joint itself the current segment would be as near as its neighbour.
        const Vec2 probe = p2 + xVehicle::Scaled(Normalised(p2 - p1), 2.0f);
        const eRailway* next = ClosestSegment(probe, point, 0.2f);
        // Nothing but this segment near the probe means the rails end here, which counts as an
        // obstacle.
        if (!next || next == segment) {
            Flag(RF_Blocked, true);
            return;
        }
        segment = next;
        t = segment->Trajectory()->Tau(point);
        // The next trajectory may be laid in either direction. Entering near its start, say at
        // 0.1, means running towards 1; entering at 0.9 means running towards 0.
        forward = t <= 0.5f;
    }
}

// Turns a move order into a gear and leaves the motion to Move. Vehicles that can't drive refuse
// with CC_Stopped, so wagons take no orders of their own.
eChassisCommand eChassisRailway::PerformMove(eChassisMove& move, eChassisCommand command)
{
    if (!Locomotive() || !Owner()->Operatable() || Broken())
        return CC_Stopped;
    Forth(xVehicle::Flat(Forward()));
    const Vec2 at = Flat2(Position());
    const auto& points = move.path.Points();
    switch (command) {
    case CC_Start:
        // The path holds its goal first, so front() is the destination. An empty path keeps the
        // previous target_.
        if (!points.empty())
            target_ = points.front().position;
        // The vehicle doesn't turn round for a goal behind it but reverses. The gear is chosen
        // only at the start.
        gear_ = xVehicle::Dot(target_ - at, Forth()) > 0 ? 1 : -1;
        return CC_Continue;
    case CC_Stop:
        gear_ = 0;
        return CC_Reached;
    case CC_Continue: {
        // Past the end of the controller's task within a quant's travel: on
        // to its next one.
        xPather::xLocomotion::eController& controller = move.controller;
        if (points.size() > 2 && controller.path &&
            size_t(controller.index) + 1 < controller.path->Tasks().size()) {
            if (const xPather::xTrajectory::eBasic* trajectory = controller.GetTrajectory()) {
                Vec2 end;
                trajectory->GetPosition(1, end);
                if (std::fabs(xVehicle::Dot(end - at, Forth())) <= std::fabs(currentSpeed_ * eQuantImpl::delta)) {
                    ++controller.index;
                    controller.t = 0;
                }
            }
        }
        const Vec2 d = target_ - at;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y);
        // Braking begins as soon as the rest of the way equals the stopping distance; Move then
        // lets the speed decay in gear 0.
        if (distance <= BreakingDistance())
            gear_ = 0;
        return distance < Radius(Owner()) ? CC_Reached : CC_Continue;
    }
    default:
        // A train does not give way: only its own scan brakes it.
        return CC_Continue;
    }
}

// The path's points run from the goal back to the start, so the lines are built from the end of
// the list: points g, m, s give s to m, then m to g. Fewer than two points add no lines.
void eChassisRailway::CreateLocomotionPath(const xPather::ePath& path, xPather::xLocomotion::ePath& out, bool)
{
    const auto& p = path.Points();
    const int n = int(p.size());
    for (int i = 0; i + 1 < n; ++i)
        out.InsertLine(i, p[size_t(n - 1 - i)].position, p[size_t(n - 2 - i)].position);
}

// Samples the rails ahead and publishes them as a collision track, at most once per 300 counts of
// eQuantImpl::current unless forced. The time is renewed even when the vehicle turns out to be at
// rest.
void eChassisRailway::TrackAhead(bool force)
{
    const uint32_t now = eQuantImpl::current;
    if (!force && int32_t(now - collisionTrackTime_) < 0)
        return;
    collisionTrackTime_ = now + 300;
    const Vec3& v = Velocity();
    if (std::fabs(v.x) <= kTiny && std::fabs(v.y) <= kTiny && std::fabs(v.z) <= kTiny)
        return;
    railTrack_.clear();
    Vec3 running = Position();
    // The second pass starts one velocity vector beyond the last sample, which lets the track
    // continue on the following segment.
    for (int pass = 0; pass < 2; ++pass) {
        Vec2 out;
        const eRailway* segment = ClosestSegment(Flat2(running), out, 1.0f);
        if (!segment || segment->Broken() || !segment->Trajectory())
            break;
        const xPather::xTrajectory::eBasic* trajectory = segment->Trajectory();
        const float t0 = trajectory->Tau(out), t1 = trajectory->Tau(out + Flat2(v));
        float t = t0;
        for (int i = 0; i < 10 && t > 0 && t < 1; ++i) {
            // t1 - t0 is the change of tau for one velocity vector, and each sample advances by
            // 0.3 of it. From 0.2 to 0.4 the samples are 0.26, 0.32 and so on, ten at most, ending
            // early at either end of the segment.
            t = std::clamp(t + (t1 - t0) * 0.3f, 0.0f, 1.0f);
            Vec2 p;
            trajectory->GetPosition(t, p);
            running = Vec3(p.x, p.y, running.z);
            railTrack_.push_back(p);
        }
        running += v;
    }
    if (railTrack_.empty())
        return;
    xPather::xCollision::eTrack track(Owner(), 0.3f, false);
    // The points are lent to the track by swapping and taken back after the insertion, so they
    // aren't copied here and the buffer can be used again.
    track.points.swap(railTrack_);
    InsertCollisionTrack(track);
    railTrack_.swap(track.points);
}

// Rails fix the route, so the controller is ignored and the track is renewed at once, whatever the
// timer says.
bool eChassisRailway::UpdateCollisionTrack(const xPather::xLocomotion::eController&)
{
    TrackAhead(true);
    return true;
}

}  // namespace xEntity
