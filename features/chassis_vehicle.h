#pragma once
// The chassis of driven vehicles: an engine with a forward and a reverse
// gear set, start, brake and stop times, a turning rate, slope limits and a
// fuel bag. The wheeled and tracked kinds build on it.
//
//     {locomotion {maxspeed 36} {gears 0.3 0.6 1}} {fuelbag {fuel "diesel"} {volume 50}}
//     vehicle->Load(reader);
//     float v = vehicle->GetMovementSpeed(xEntity::MM_Fast, xEntity::MT_Normal);
#include <cstdint>
#include <vector>

#include "features/chassis.h"
#include "features/features_api.h"
#include "features/fuel_bag.h"
#include "features/internal/synced_memo.h"

namespace xBone {
class eBone;
class eRevoluteBone;
}  // namespace xBone

namespace xEntity {

// A ground contact point of a vehicle, in the body frame.
struct eSupportBone {
    Vec3 point;
};

class FEATURES_API eChassisVehicle : public eChassis {
public:
    enum eGearDirection : int32_t { GD_Forward = 0, GD_Backward = 1, GD_Neutral = 2 };
    // A gear set: up to five ascending ratios.
    struct eGears {
        int32_t count = 5;
        float ratio[5] = {0.2f, 0.3f, 0.5f, 0.7f, 1.0f};
    };
    // The "locomotion" block as the file gives it (km/h, seconds, degrees).
    struct FEATURES_API eLocomotionLoader {
        float maxspeed = 25, starttime = 1, braketime = 0.5f, stoptime = 1;
        float turnradius = 5, turntime = 1, turnstart = 1, turnstop = 0.5f;
        eGears gears, reargears;
        float maxslope = 30, fallslope = 45, steeron = 80, steeroff = 80, splineradius = 2;
        // Reads the block's keys; a sixth gear or a ratio not above the one
        // before is a load error.
        void Load(xIo::xSdl::eReader& reader);
    };
    enum eVehicleFlag : uint8_t { VF_Tracked = 1, VF_Wheeled = 2, VF_DontUseSlope = 4 };
    // The crash driver's bits: driving, the kinds' own two, the side drawn,
    // armed by a crew that left a moving vehicle, the kicks.
    enum eCrashFlag : uint32_t {
        CF_Driving = 1u << 0,
        CF_KindOne = 1u << 1,
        CF_KindTwo = 1u << 2,
        CF_SideDrawn = 1u << 3,
        CF_Armed = 1u << 4,
    };
    static constexpr uint32_t kCrashKickAss = 1u << 5;
    // A wheel bone and the radius it rolls on.
    struct eWheel {
        xBone::eRevoluteBone* bone = nullptr;
        float radius = 0;
    };

    eChassisVehicle();

    const char* Subname() const override { return "vehicle"; }
    // The vehicle's items, then the generic chassis' ones.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The generic part, then the fuel left and, in a saved state, the gear
    // and the speeds.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    // The generic part, then the locomotion, fuel bag, speeds and flags; the
    // movement speed becomes that of the current mode.
    void MakeInstance(const eResource* base, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;

    // The speeds, decelerations and turning rate of the block, in m/s and rad.
    virtual void OnLocomotionLoader(const eLocomotionLoader& loader);
    // The speed of slow, normal or fast; 0 for other modes.
    float GetMovementSpeed(eMovementMode mode, eMovementType type) const override;
    using eChassis::GetMovementSpeed;
    using eChassis::UpdateCollisionTrack;
    float MaxSpeed() const override;
    void SetMaxSpeed(float speed) override { maxSpeed_ = speed; }
    // Walk, sneak and spot drive slow, bow and assault fast, never beyond
    // the limit; the movement speed becomes the mode's.
    void SetMovementMode(eMovementMode mode) override;
    // Stores the limit and applies the current mode again.
    void SetMovementModeLimit(eMovementMode mode) override;
    // Within [0, the cap of the maximum and the limit's speed]; the mode
    // follows the speed.
    void SetMovementSpeed(float speed) override;
    // Slow up to the slow speed, normal up to the normal one, else fast.
    eMovementMode GetMode(float speed) const;
    float MaxTurnSpeed() const override;

    // Nothing while physics or an order's state holds the entity; else the
    // crash driver (when it drives) and the manual simulation.
    void OnQuant() override;
    // The vehicle itself has none: an error.
    void ManualSimulation() override;
    // The fuel left, as "fuel", when the bag is used.
    void RIX_Handle() override;
    void OnNotify(eNotify& notify) override;
    void OnSpawn() override;
    // With manual control the forward set is taken and the speed follows
    // the entity's motion.
    void OnManual() override;
    // Takes a previous vehicle's gear, speeds and slope.
    void OnSwitch(eChassis* previous) override;
    void OnSkeletonChanged() override;
    // No fuel left, upside down, or what the generic chassis says.
    bool Working() const override;
    bool BoardEnabled() const override { return !UpsideDown(); }
    // Forward, backward and both turns.
    void ManualAbilities(eEnumFlags<unsigned char, xManual::eAbility>& abilities) const override;
    // Clears the track and allows a manual one again only from now.
    void KillCollisionTrack() override;
    // The way ahead along a copy of the controller, a point every 0.1 s.
    bool UpdateCollisionTrack(const xPather::xLocomotion::eController& controller) override;
    // Ten points 0.3 s apart straight ahead, at most every 300 ms.
    void UpdateCollisionTrack(float speed);
    // Ten points 0.3 s apart on the circle about centre.
    void UpdateCollisionTrack(float speed, const Vec2& centre, float radius);
    // The body on the plane fitted under its support points.
    void GetPlacement(Matrix34& m, const Vec3* pos, const Vec3* dir) override;

    // The kinds' steering of a crashing vehicle; none here.
    virtual void CrashDriverQuant() {}
    // The speed under orders, braking in time for the stop distance ahead.
    virtual void QuantSpeed(float distance);
    // Spins every wheel by the distance rolled.
    virtual void MoveWheels(float distance);
    // Placed at from facing direction, tracks and wheels moved by distance.
    virtual void Travel(const Vec2& from, const Vec2& direction, float distance);
    // Turns on the spot toward v by at most the turning rate; true once
    // within 0.005 rad.
    virtual bool RotateToVector(const Vec3& v);
    // The engine works this quant and burns its fuel.
    virtual void UseEngine();
    virtual bool Supported() const { return !UpsideDown(); }
    // Too steep: true when standing, else physics is asked to take over.
    virtual bool CheckStartPhysics();
    // The tilt and the heading against the uphill direction.
    virtual void EvaluateSlope();
    // The wheel radius, the wheels and the support points of the skeleton.
    virtual void UpdateBones();

    // The speed under the player's hand.
    void QuantManualSpeed(bool throttle);
    // One step down and one up at most.
    void QuantGearBox();
    // Holds the manual speed low for a while.
    void SlowOnCrush();
    // The mass ratio of the pushed mass and a blocked way, within the gear ratio.
    float SpeedFactor() const;
    // Turns by -a on the spot (positive a turns clockwise seen from above).
    void RotateByAngle(float a);
    // Places the entity at position facing direction on the ground.
    void UpdatePlacement(const Vec2& position, const Vec2& direction);
    // Spins the wheels for a turn on the spot by a.
    void RotateWheels(float a);
    // The support points under bone, depth first, into out.
    void GetSupportBones(std::vector<eSupportBone>& out, xBone::eBone* bone) const;
    // The support rectangle from the "trackleft" volume.
    void CalculateSupportSize();
    // False when already set; else the speed is negated, the gear is 0.
    bool SetGearDirection(eGearDirection direction);
    // The move's checks and the corner turn; CC_GoOn lets the kind drive.
    eChassisCommand ExecuteMovePrepare(eChassisMove& move, eChassisCommand command);
    // Tells the entity the fuel changed.
    void FuelChanged();
    // The up axis more than 70° from the vertical.
    bool UpsideDown() const;
    // No skeleton, or one without bones.
    bool SkeletonDummy() const;
    float TurnSpeed() const { return currentTurnSpeed_; }
    float TractionAcceleration() const { return accStarting_ / GearRatio(); }
    float SlipKoef() const;
    float GravityAcceleration() const;
    float DistanceByFuel() const;
    // The entity has the component and it works.
    bool ComponentWork(const eTag& name) const;
    float Slope() const { return slope_; }
    float SlopeHeading() const { return slopeHeading_; }
    float WheelRadius() const { return wheelRadius_; }
    const std::vector<eWheel>& Wheels() const { return wheels_; }
    const std::vector<eSupportBone>& SupportBones() const { return supportBones_; }
    float SupportRear() const { return supportRear_; }
    float SupportFront() const { return supportFront_; }
    float SupportHalfWidth() const { return supportHalfWidth_; }
    uint32_t CrushSlowUntil() const { return crushSlowUntil_; }
    float CrashDuration() const { return crashDuration_; }
    float CrashElapsed() const { return crashElapsed_; }
    // For a kind and a test: the speed along the gear direction.
    void CurrentSpeed(float speed) { currentSpeed_ = speed; }
    void CrashFlags(uint32_t flags) { crashFlags_ = flags; }

    float AccStarting() const { return accStarting_; }
    float BrakeDeceleration() const { return brakeDeceleration_; }
    float StopDeceleration() const { return stopDeceleration_; }
    float TurnRadius() const { return turnRadius_; }
    float MaxSlope() const { return maxSlope_; }
    float FallSlope() const { return fallSlope_; }
    eFuelBag& FuelBag() { return fuel_; }
    const eFuelBag& FuelBag() const { return fuel_; }
    // The ratio of that gear of the current set, and of the current gear.
    float GearRatio(int gear) const;
    float GearRatio() const { return GearRatio(currentGear_); }
    int32_t CurrentGear() const { return currentGear_; }
    bool IsGearLow() const { return currentGear_ == 0; }
    bool IsGearTop() const { return currentGear_ == Gears().count - 1; }
    eGearDirection GearDirection() const { return gearDirection_; }
    int32_t DirectionSign() const { return directionSign_; }
    float CurrentSpeed() const { return currentSpeed_; }
    float TrueSpeed() const { return float(directionSign_) * currentSpeed_; }
    uint8_t VehicleFlags() const { return vehicleFlags_; }
    uint32_t CrashFlags() const { return crashFlags_; }

protected:
    // The start of a kind's step along its move: the stop, the preparation
    // and the speed for the way to the next stop. False, with the answer,
    // when no step is to be driven.
    bool BeginPathStep(eChassisMove& move, eChassisCommand command, eChassisCommand& answer);
    // The end of it: the controller moves by step (not while blocked), a
    // stop halts, and the body travels there facing direction (null: the
    // controller's tangent there).
    eChassisCommand EndPathStep(xPather::xLocomotion::eController& controller, float step, const Vec2* direction);
    // This quant's step along the ground at the current speed.
    float HorizontalStep() const;
    // The planned path's points from its start into points; with exactly
    // two, out gets the generic choice among the two-point candidates and
    // the answer is true.
    bool TwoPointPath(const xPather::ePath& path, std::vector<Vec2>& points, xPather::xLocomotion::ePath& out,
                      bool exact) const;
    // The forward set, or the reverse one when going backward.
    const eGears& Gears() const { return gearDirection_ == GD_Backward ? rearGears_ : forwardGears_; }
    void LoadSpeeds(xIo::xSdl::eReader& reader);

    eFuelBag fuel_;
    float maxSpeed_;
    float accStarting_;
    float brakeDeceleration_;
    float stopDeceleration_;
    float turnSpeed_ = 0.5235988f;
    float turnRadius_ = 5;
    float wheelRadius_ = 0.00001f;
    float maxSlope_ = 0.5235988f;
    float fallSlope_ = 0.7853982f;
    eGears forwardGears_, rearGears_;
    float slow_, normal_, fast_;
    int32_t currentGear_ = 0;
    eGearDirection gearDirection_ = GD_Neutral;
    int32_t directionSign_ = 0;
    float currentSpeed_ = 0;
    float currentTurnSpeed_ = 0;
    float slope_ = 0;
    float slopeHeading_ = 0;
    // The synced answers of the slope, asked mostly the same again.
    mutable xVehicle::eSyncedMemo slopeSine_, headingCosine_, tilt_, headingAcos_;
    // The up axis' angle from the vertical.
    float TiltNow() const;
    // The sine of the slope and the cosine of its heading.
    void SlopeTrig(float& sine, float& cosine) const;
    bool cornerPending_ = false;
    uint32_t collisionTrackTime_ = 0;
    uint32_t crushSlowUntil_ = 0;
    std::vector<eWheel> wheels_;
    std::vector<eSupportBone> supportBones_;
    float supportRear_ = -1.75f;
    float supportFront_ = 1.75f;
    float supportHalfWidth_ = 0.85f;
    uint8_t vehicleFlags_ = 0;
    uint32_t crashFlags_ = 0;
    float crashDuration_ = 0;
    float crashElapsed_ = 0;
    float crashValue_ = 0;

private:
    // A track made on the points the last one left, so that a track a
    // fifth of a second costs no allocation; handed to the resolver.
    void InsertReusing(xPather::xCollision::eTrack& track);

    // The points' storage between tracks: nothing of the state.
    std::vector<Vec2> trackPoints_;

    // A crash drive starts when the driverless or broken vehicle moves.
    void QuantCrashDriver();
    void GetPlacementOn(Matrix34& m, const Vec3& position, Vec2 direction) const;
};

}  // namespace xEntity
