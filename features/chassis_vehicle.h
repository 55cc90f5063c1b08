#pragma once
// The chassis of driven vehicles: an engine with a forward and a reverse
// gear set, start, brake and stop times, a turning rate, slope limits and a
// fuel bag. The wheeled and tracked kinds build on it.
//
//     {locomotion {maxspeed 36} {gears 0.3 0.6 1}} {fuelbag {fuel "diesel"} {volume 50}}
//     vehicle->Load(reader);
//     float v = vehicle->GetMovementSpeed(xEntity::MM_Fast, xEntity::MT_Normal);
#include <cstdint>

#include "features/chassis.h"
#include "features/features_api.h"
#include "features/fuel_bag.h"

namespace xEntity {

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
    static constexpr uint32_t kCrashKickAss = 1u << 5;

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
    uint8_t vehicleFlags_ = 0;
    uint32_t crashFlags_ = 0;
};

}  // namespace xEntity
