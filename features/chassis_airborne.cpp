// The airborne chassis: its keys and stored form, its reflection, the
// altitude changes and what an aircraft does unlike a car.
#include "features/chassis_airborne.h"

#include <algorithm>
#include <cmath>

#include "features/internal/library_records.h"
#include "features/internal/vehicle_math.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "io/sdl_writer.h"
#include "rix/call.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_physics.h"
#include "scene/scene/scene_manager_flags.h"

namespace xEntity {

namespace {
// Banking keys are written in degrees but the fields hold radians, so each is multiplied by this
// on loading: 45 becomes about 0.7854.
constexpr float kDegree = 0.017453292f;
constexpr float kPi = 3.14159265f;
constexpr float kTiny = 0.00001f;
}  // namespace

eChassisAirborne::eChassisAirborne() { vehicleFlags_ |= VF_DontUseSlope; }

void eChassisAirborne::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Keys are matched only while the reader stands on an item; the iterator goes on to the
    // vehicle's loader in every case, even after a key matched here.
    if (item.Flags() & xIo::xSdl::eReaderIterator::onItem) {
        if (item.IsKey("sideslopespeed")) {
            item >> bankRate_;
            bankRate_ *= kDegree;
            // The filter keeps its own rate and limit, so each loaded value has to be handed to it
            // as well as to the field.
            bank_.RateLimit(bankRate_);
        } else if (item.IsKey("maxsideslope")) {
            item >> maxBank_;
            maxBank_ *= kDegree;
            bank_.Limit(maxBank_);
        } else if (item.IsKey("maxelevationspeed")) {
            item >> maxVerticalSpeed_;
        } else if (item.IsKey("elevationacceleration")) {
            item >> verticalAcceleration_;
        } else if (item.IsKey("airbornemode")) {
            // Read as a plain integer so that it can be clamped before the cast: 7 becomes 3
            // (Landing) and -1 becomes 0 (Inactive).
            int32_t mode = mode_;
            item >> mode;
            mode_ = eAirborneMode(std::clamp(mode, 0, 3));
            groundTarget_ = false;
        } else if (item.IsKey("zspeed")) {
            item >> verticalSpeed_;
        } else if (item.IsKey("altitude")) {
            item >> altitude_;
        } else if (item.IsKey("slope")) {
            // Unlike the two limits this is already in radians, because Store writes the filter's
            // current value unconverted.
            float bank = 0;
            item >> bank;
            bank_.Current(bank);
        }
    }
    eChassisWheel::LoadIt(item);
}

void eChassisAirborne::Store(xIo::xSdl::eWriter& writer, const eResource* base) const
{
    eChassisWheel::Store(writer, base);
    if (mode_ != Inactive)
        writer["airbornemode"] << int32_t(mode_);
    if (std::fabs(verticalSpeed_) >= kTiny)
        writer["zspeed"] << verticalSpeed_;
    // While landing the height is written even when it is 0; in the other modes an altitude below
    // kTiny is left out.
    if (mode_ == Landing)
        writer["altitude"] << (Owner() ? Position().z : altitude_);
    else if (std::fabs(altitude_) >= kTiny)
        writer["altitude"] << altitude_;
    if (std::fabs(bank_.Current()) >= kTiny)
        writer["slope"] << bank_.Current();
}

void eChassisAirborne::MakeInstance(const eResource* base, unsigned long key)
{
    eChassisWheel::MakeInstance(base, key);
    // The cast gives null for a null base or one of another kind, and the fields below then keep
    // their values.
    if (const auto* prototype = dynamic_cast<const eChassisAirborne*>(base)) {
        mode_ = prototype->mode_;
        bank_ = prototype->bank_;
        groundPitchRate_ = prototype->groundPitchRate_;
        bankRate_ = prototype->bankRate_;
        maxBank_ = prototype->maxBank_;
        maxVerticalSpeed_ = prototype->maxVerticalSpeed_;
        verticalAcceleration_ = prototype->verticalAcceleration_;
        altitude_ = prototype->altitude_;
        groundTarget_ = prototype->groundTarget_;
        altitudeDirty_ = prototype->altitudeDirty_;
    }
}

void eChassisAirborne::RIX_Handle()
{
    eChassisWheel::RIX_Handle();
    // Edited through a copy, so the old altitude is still there to compare with.
    float altitude = altitude_;
    if ((xRix::Param("altitude", altitude) & xRix::eServeChanged) && altitude != altitude_) {
        altitude_ = altitude;
        AltitudeChanged();
        // Tested after AltitudeChanged, which may have capped the altitude; the placement below
        // uses the capped value too.
        const bool ground = std::fabs(altitude_) < kTiny;
        if (ground != groundTarget_) {
            groundTarget_ = ground;
            GroundTargetChanged();
        }
        // A chassis that is not the entity's current one must not move the entity.
        if (Owner() && Chassis(Owner()) == this) {
            // Levelled at once, keeping the heading, at the new height.
            const Vec3& at = Position();
            Owner()->SetPlacementMatrix(xVehicle::Upright(xVehicle::Flat(Forward()), Vec3(at.x, at.y, altitude_)),
                                        PC_ALL, this);
        }
    }
    // Shown through a const reference, so the target is not editable here; the function below
    // changes it and, unlike "altitude", leaves the entity where it is.
    xRix::Param("targetAltitude", static_cast<const float&>(altitude_));
    xRix::eContext call(nullptr, true);
    switch (xRix::FunctionEx("TargetAltitude", &typeid(void), call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall: {
        float wanted = 0;
        xRix::Param("altitude", wanted);
        if (call.PopForCall())
            TargetAltitude(wanted);
        break;
    }
    default:
        break;
    }
}

void eChassisAirborne::TargetAltitude(float altitude)
{
    // Compared with the stored, possibly capped value: under manual control with a cap of 30,
    // asking for 50 twice marks the altitude for processing both times.
    if (altitude == altitude_)
        return;
    altitude_ = altitude;
    AltitudeChanged();
}

void eChassisAirborne::AltitudeChanged()
{
    if (Manual())
        altitude_ = std::min(altitude_, xFeatures::xSettings::MaxAirborneAltitude());
    altitudeDirty_ = true;
}

void eChassisAirborne::GroundTargetChanged() { altitudeDirty_ = true; }

bool eChassisAirborne::CheckStartPhysics()
{
    const Vec3& v = Velocity();
    if (std::fabs(v.x) <= kTiny && std::fabs(v.y) <= kTiny && std::fabs(v.z) <= kTiny)
        return false;
    // Out of fuel or with an entity that cannot operate, a moving aircraft goes on to physics. An
    // owner is required from here on.
    if (fuel_.Remain() > 0 && Owner()->Operatable())
        return false;
    // Set before the request, so Flying() already answers false while physics is being started.
    mode_ = Inactive;
    return xPhysics::SimulationTry(Owner(), SR_FORCED, "???");
}

void eChassisAirborne::OnNotify(eNotify& notify)
{
    eChassisWheel::OnNotify(notify);
    if (Notify<NC_Simulation>() && xPhysics::Simulating(Owner()))
        ResetAltitude();
}

void eChassisAirborne::OnBroken()
{
    // OnBroken runs on every change of the broken flag, so the test keeps a repair from resetting
    // the altitude.
    if (Broken())
        ResetAltitude();
    eChassisWheel::OnBroken();
}

void eChassisAirborne::OnSwitch(eChassis* previous)
{
    eChassisWheel::OnSwitch(previous);
    // Done after the vehicle's part, which takes over the previous state. Held forward and
    // backward commands are dropped; turn commands and the manual bit stay.
    CommandWord(CommandWord() & ~uint32_t((1u << MC_Forward) | (1u << MC_Backward)));
    verticalSpeed_ = 0;
    mode_ = Taxiing;
    groundTarget_ = false;
    altitudeDirty_ = true;
    // A flight placement computed before the switch must not be used for the new start.
    flightValid_ = false;
}

float eChassisAirborne::GetLocomotionCost(const xPather::xLocomotion::eEvaluator& evaluator) const
{
    // Any negative cost marks the path as undrivable. Otherwise 20 of forward length with one
    // reversal costs 0.15 * 20 + 1 = 4.
    if (evaluator.turning > 0 || evaluator.backwardLength > 0)
        return -1;
    return 0.15f * evaluator.forwardLength + float(evaluator.reversals);
}

void eChassisAirborne::QuantSpeed(float)
{
    // The remaining distance is ignored, so nothing here slows the aircraft before its goal. With
    // an acceleration of 4 and a quant of 0.05 the speed grows by 0.2.
    currentSpeed_ = std::clamp(currentSpeed_ + accStarting_ * eQuantImpl::delta, -maxSpeed_, maxSpeed_);
    AddMotion(AS_Move);
}

void eChassisAirborne::MoveWheels(float distance)
{
    if (mode_ == Taxiing || (mode_ == Landing && groundContacts_ != 0))
        eChassisWheel::MoveWheels(distance);
}

bool eChassisAirborne::UpdateCollisionTrack(const xPather::xLocomotion::eController& controller)
{
    // True lets the order go on, since a false answer would make it fail.
    if (mode_ == InFlight)
        return true;
    return eChassisWheel::UpdateCollisionTrack(controller);
}

bool eChassisAirborne::RotateToVector(const Vec3& v)
{
    // The height of v plays no part. The difference of two atan2 results lies within two half
    // turns either way, so one correction is enough: 170 minus -170 degrees gives 340, which
    // becomes -20, the short way round.
    float angle = std::atan2(v.y, v.x) - std::atan2(Forth().y, Forth().x);
    if (angle > kPi)
        angle -= 2 * kPi;
    else if (angle < -kPi)
        angle += 2 * kPi;
    if (std::fabs(angle) < 0.005f)
        return true;
    const float most = MaxTurnSpeed();
    // The turning speed serves as the largest angle, in radians, for one call, so a wide turn
    // needs several calls; true does not mean that the direction is reached.
    angle = std::clamp(angle, -most, most);
    UseEngine();
    Vec2 forth = Forth();
    const float c = std::cos(angle), s = std::sin(angle);
    // Plain rotation with positive angles counterclockwise: (1, 0) turned by 90 degrees becomes
    // (0, 1). The position stays the same.
    forth = Vec2(forth.x * c - forth.y * s, forth.x * s + forth.y * c);
    UpdatePlacement(Vec2(Position().x, Position().y), forth);
    return true;
}

void eChassisAirborne::ManualAbilities(eEnumFlags<unsigned char, xManual::eAbility>& abilities) const
{
    // The vehicle's version is not called, so nothing it would offer is added.
    for (xManual::eAbility ability : {xManual::MA_Forward, xManual::MA_TurnOne, xManual::MA_TurnOther})
        abilities.Set(ability);
}

}  // namespace xEntity
