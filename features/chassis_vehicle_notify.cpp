// What a vehicle answers of its entity's notifications, of manual control
// and of a switch from another chassis, and its fuel in the reflection.
#include <cmath>

#include "features/chassis_vehicle.h"
#include "features/internal/vehicle_math.h"
#include "features/tracks.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_simulator.h"

namespace xEntity {

namespace {

// A dweller jumping off a vehicle faster than this leaves it to crash.
constexpr float kCrashArmSpeed = 4 * 0.2777778f;
// If either of these simulator flags is set, the manual commands survive the notification.
constexpr uint32_t kSimulatorStartBits = 3;
constexpr uint32_t kManualCommands = 0xF;

// The forward axis f flattened along the up axis u onto the ground plane.
Vec2 Flattened(const Matrix33& orientation)
{
    Vec3 f = orientation.AxisX();
    // An axis of no length can't be made a unit vector, so a fixed one takes its place.
    if (f.Norm2() <= 1e-10f)
        f = Vec3(0, 0, 1);
    else
        f.Unify();
    const Vec3& u = orientation.AxisZ();
    Vec2 d(f.x, f.y);
    // Slides f along u until its z is 0, which keeps the heading of a body pitched on a slope: f
    // (0.8, 0, 0.6) with u (-0.6, 0, 0.8) gives (1.25, 0), then (1, 0). With u lying flat there is
    // no such point, and f simply loses its z.
    if (u.z != 0)
        d = Vec2(f.x - u.x * f.z / u.z, f.y - u.y * f.z / u.z);
    if (d.Norm2() <= 1e-10f)
        return Vec2(1, 0);
    d.Unify();
    return d;
}

}  // namespace

void eChassisVehicle::OnNotify(eNotify& notify)
{
    eChassis::OnNotify(notify);
    if (uint32_t(notify) == NOTIFY_OWNER_SET) {
        if (Owner())
            UpdateBones();
    } else if (Notify<NC_Placement>()) {
        Forth(Flattened(Owner()->Orientation()));
    } else if (Notify<NC_Simulation>()) {
        // Physics has taken the body over, so the chassis stops tracing tracks and drops its
        // collision track. The code after this block runs when the simulation isn't on.
        if (xPhysics::Simulating(Owner())) {
            if (eTracks* tracks = Tracks())
                tracks->Trace(false);
            if (HasCollisionTrack())
                KillCollisionTrack();
            return;
        }
        // Physics may have turned the body, so the heading is read from it afresh, and speeds from
        // before the simulation are dropped.
        Forth(xVehicle::Flat(Forward()));
        currentSpeed_ = currentTurnSpeed_ = 0;
        const xPhysics::eSimulator* simulator = xPhysics::Simulator(Owner());
        if (Manual() && !(simulator && (simulator->Flags() & kSimulatorStartBits)))
            CommandWord(CommandWord() & ~kManualCommands);
    } else if (Notify<NC_DwellerExclude>()) {
        // Counts in reverse too, through the absolute value. The flag only arms the crash;
        // QuantCrashDriver decides whether one begins.
        if (!static_cast<NC_DwellerExclude&>(notify).value && std::fabs(currentSpeed_) > kCrashArmSpeed)
            crashFlags_ |= CF_Armed;
    }
}

void eChassisVehicle::OnSpawn()
{
    eChassis::OnSpawn();
    CalculateSupportSize();
}

void eChassisVehicle::OnManual()
{
    eChassis::OnManual();
    if (!Manual())
        return;
    // Must come before the speed is set: SetGearDirection negates currentSpeed_, which would turn
    // the measured value round.
    if (gearDirection_ == GD_Backward)
        SetGearDirection(GD_Forward);
    // Only motion along the body's axis counts. Since the gear is no longer backward, a vehicle
    // rolling back at 5 starts manual control with -5.
    currentSpeed_ = xVehicle::Dot(Velocity(), Forward());
    currentTurnSpeed_ = 0;
}

void eChassisVehicle::OnSwitch(eChassis* previous)
{
    eChassis::OnSwitch(previous);
    // Another vehicle chassis hands over its motion, so the switch doesn't halt it. From any other
    // kind nothing is taken.
    if (const auto* vehicle = dynamic_cast<const eChassisVehicle*>(previous)) {
        currentGear_ = vehicle->currentGear_;
        gearDirection_ = vehicle->gearDirection_;
        directionSign_ = vehicle->directionSign_;
        slope_ = vehicle->slope_;
        slopeHeading_ = vehicle->slopeHeading_;
        currentSpeed_ = vehicle->currentSpeed_;
        currentTurnSpeed_ = vehicle->currentTurnSpeed_;
        cornerPending_ = vehicle->cornerPending_;
        collisionTrackTime_ = vehicle->collisionTrackTime_;
        // The other's gear may lie beyond this one's set.
        currentGear_ = std::clamp(currentGear_, 0, Gears().count - 1);
    }
    // Wheels and support points aren't taken from the other chassis but gathered again here, as
    // this one may have another wheel radius.
    UpdateBones();
}

void eChassisVehicle::OnSkeletonChanged()
{
    eChassis::OnSkeletonChanged();
    UpdateBones();
}

void eChassisVehicle::RIX_Handle()
{
    eChassis::RIX_Handle();
    if (!fuel_.Using())
        return;
    // A local copy is offered for editing and goes back through the setter only when it was
    // changed.
    float remain = fuel_.Remain();
    if (xRix::Param("fuel", remain) & xRix::eServeChanged)
        fuel_.Remain(remain);
}

}  // namespace xEntity
