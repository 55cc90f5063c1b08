// The vehicle's speed laws: the gear box, the limit of the pushed mass and
// a blocked way, the speed under orders that brakes in time for the next
// stop, the speed under the player's hand and the crush slow-down.
#include <algorithm>
#include <cmath>

#include "features/chassis_vehicle.h"
#include "base/synced_math.h"
#include "features/internal/library_records.h"
#include "loombase/quant.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_pushing.h"

namespace xEntity {

namespace {

// Works out a vehicle's speed for one quant, either from the distance left to the next stop or
// from the player's throttle. Both laws refresh the slope, let the gear box shift and then take a
// limit from MaxSpeed() times SpeedFactor(). The result goes back into currentSpeed_, which the
// next quant starts from. A crush leaves only an end time behind, and the manual law reads it.
constexpr float kGravity = 9.81f;
constexpr float kAccelerating = 0.6f;

namespace xSettings = xFeatures::xSettings;

}  // namespace

// Shifts down before up, so one call can undo its own downshift. With ratios 0.5 and 1 and a top
// speed of 20, a speed of 9.5 in the second gear is below 10 and shifts down, then is above 9 and
// shifts up again if the pull beats slope and friction. On a steep climb the lower gear stays.
void eChassisVehicle::QuantGearBox()
{
    const eGears& gears = Gears();
    if (currentGear_ > 0 && currentSpeed_ < MaxSpeed() * gears.ratio[currentGear_ - 1])
        --currentGear_;
    if (IsGearTop())
        return;
    const float ratio = gears.ratio[currentGear_];
    float sine = 0, cosine = 0;
    SlopeTrig(sine, cosine);
    const float uphill = kGravity * sine * cosine * float(directionSign_);
    if (accStarting_ / ratio - uphill > stopDeceleration_ && currentSpeed_ > 0.9f * MaxSpeed() * ratio)
        ++currentGear_;
}

float eChassisVehicle::SpeedFactor() const
{
    const float own = Mass(Owner());
    const float pushed = ePushing::Get(Owner())->Mass();
    // A scale of 2 with 10 of own and 5 of pushed mass gives 10 / 15; a scale of 1 makes pushing
    // free.
    const float whole = (xSettings::PushedMassScale() - 1) * pushed + own;
    // A massless vehicle that pushes nothing is not held back.
    float ratio = whole > 0 ? own / whole : 1.0f;
    if (MovementBlocked())
        ratio = std::min(ratio, xSettings::BlockedSpeedRatio());
    // The tightest limit wins; the limits are not multiplied together.
    return std::min(ratio, GearRatio());
}

void eChassisVehicle::QuantSpeed(float distance)
{
    AddMotion(AS_Move);
    EvaluateSlope();
    QuantGearBox();
    const float dt = eQuantImpl::delta;
    const float vmax = MaxSpeed() * SpeedFactor();
    float lo = -vmax;
    const float hi = vmax;
    const float v = currentSpeed_;
    const float brake = brakeDeceleration_ + stopDeceleration_;
    const float t = brake > 0 ? v / brake : 0.0f;
    // Equals v * v / (2 * brake), so it is positive for a backward roll too: a speed of 10 at a
    // braking of 5 needs 10 to stop. With no braking at all it is 0.
    const float stopping = t * (v - 0.5f * brake * t);
    float dv = 0;
    if (stopping >= distance) {
        AddMotion(AS_Brake);
        dv = -brake * dt;
        // Braking ends at a stand and must not run on into reverse.
        if (vmax > 0)
            lo = 0;
    } else {
        const float target = std::min(GetMovementSpeed(), vmax);
        const float g = GravityAcceleration();
        const float gdv = (g - stopDeceleration_) * dt;
        float traction = TractionAcceleration() * dt;
        // Traction is cut to what still lacks: at 9.9 with a target of 10 and gdv of -0.05, only
        // 0.15 is used. Above the target it is 0 and only slope and friction act.
        if (v + gdv + traction > target)
            traction = std::max(target - v - gdv, 0.0f);
        dv = (g >= 0 ? 1.0f : SlipKoef()) * (gdv + traction);
        if (v < kAccelerating * GetMovementSpeed())
            AddMotion(AS_Accelerate);
    }
    if (lo <= v && v <= hi) {
        currentSpeed_ = v + dv < lo ? lo : std::min(v + dv, hi);
    } else if (v * dv <= 0) {
        // Outside the bounds, a change against the motion is applied in full.
        currentSpeed_ = v + dv;
    } else if (std::fabs(v) > 0.00001f) {
        // Rolling back toward the bounds, never past a stand.
        const float roll = stopDeceleration_ * dt;
        currentSpeed_ = std::fabs(v) > roll ? v - std::copysign(roll, v) : 0.0f;
    }
}

void eChassisVehicle::QuantManualSpeed(bool throttle)
{
    const bool backward = (CommandWord() & (1u << MC_Backward)) != 0;
    if (throttle)
        SetGearDirection(backward ? GD_Backward : GD_Forward);
    EvaluateSlope();
    QuantGearBox();
    const float dt = eQuantImpl::delta;
    const float traction = TractionAcceleration() * dt;
    float sine = 0, cosine = 0;
    SlopeTrig(sine, cosine);
    const float gdv = -kGravity * sine * cosine * float(directionSign_) * dt;
    const float friction = stopDeceleration_ * dt;
    float v = currentSpeed_;
    // The signed difference keeps the comparison right when the quant clock wraps.
    if (int32_t(eQuantImpl::current - crushSlowUntil_) < 0) {
        const float most = MaxSpeed() * xSettings::CrushSpeedRatio();
        v = std::clamp(v, -most, most);
    }
    float vmax = MaxSpeed() * SpeedFactor();
    // This replaces the limit, so SpeedFactor() has no part in it.
    if ((vehicleFlags_ & VF_Wheeled) && GetMovementModeLimit() < MM_Fast)
        vmax = GetMovementSpeed();
    const float lo = -vmax, hi = vmax;
    const bool crashing = (crashFlags_ & CF_Driving) != 0;
    float acc = 0, dec = friction;
    if (throttle && ((Manual() && eChassis::MoveAble()) || crashing)) {
        const float s = (CommandWord() & (1u << MC_Forward)) ? 1.0f : -1.0f;
        if (s * v * float(directionSign_) < 0) {
            AddMotion(AS_Brake);
            dec = brakeDeceleration_ * dt + friction;
        } else {
            acc = gdv < 0 ? (gdv + traction) * SlipKoef() : gdv + traction;
            if (v < kAccelerating * GetMovementSpeed())
                AddMotion(AS_Accelerate);
        }
        // Drive equal to resistance cancels out below, so a forward speed is held.
        if ((vehicleFlags_ & VF_Tracked) && crashing)
            acc = dec;
    } else if (v * gdv < 0) {
        acc = gdv;
    }
    // Friction is taken from a drive along the motion first.
    float slow = dec;
    if (v * acc > 0) {
        if (acc > dec) {
            acc -= dec;
            slow = 0;
        } else if (std::fabs(acc) <= dec) {
            slow = dec - std::fabs(acc);
            acc = 0;
        } else {
            acc += dec;
            slow = 0;
        }
    }
    if (v < lo || v > hi) {
        // Over the limit the drive is dropped and friction alone brings the speed back.
        if (v * acc > 0) {
            acc = 0;
            slow = friction;
        }
        v += acc;
    } else {
        v = std::clamp(v + acc, lo - dec, hi + dec);
    }
    // From a stand friction is still whole here: a drive of 0.5 against 0.2 leaves 0.3. Slowing
    // stops at 0 and never reverses.
    currentSpeed_ = v > slow ? v - slow : v < -slow ? v + slow : 0.0f;
}

// Another crush restarts the time from now instead of adding to it.
void eChassisVehicle::SlowOnCrush()
{
    crushSlowUntil_ = eQuantImpl::current + uint32_t(xSettings::CrushSlowTime() * 1000.0f);
}

}  // namespace xEntity
