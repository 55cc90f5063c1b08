#pragma once
// The wheeled chassis ("chassis.wheel"): steering bones, car paths with a
// turning radius, a bicycle steering model under the player's hand and a
// crash driver that swerves and may throw the vehicle over. Wheeled
// vehicles never turn on the spot.
//
//     auto* car = static_cast<xEntity::eChassisWheel*>(entity->ExtenderCreate("chassis.wheel"));
//     car->Load(reader);                       // {locomotion {maxspeed 60} {steeron 90}}
//     eChassisCommand result = car->PerformMove(move, CC_Continue);
#include <vector>

#include "features/chassis_kinds.h"
#include "features/chassis_vehicle.h"
#include "features/features_api.h"

namespace xEntity {

class FEATURES_API eChassisWheel : public eChassisKind<eChassisWheel, eChassisVehicle> {
public:
    static constexpr const char* kSubname = "wheel";

    eChassisWheel();

    // The vehicle's part, then the seven tuning values; the steering starts
    // straight.
    void MakeInstance(const eResource* base, unsigned long key) override;
    // The vehicle's laws, then the steering rates and the spline radius.
    void OnLocomotionLoader(const eLocomotionLoader& loader) override;
    // Always CC_Stopped.
    eChassisCommand PerformRotate(eChassisRotate& rotate, eChassisCommand command) override;
    // Along the controller, steering toward its tangent and braking in time.
    eChassisCommand PerformMove(eChassisMove& move, eChassisCommand command) override;
    // Two points: the generic choice among the two-point candidates; more:
    // the car path builder.
    void CreateLocomotionPath(const xPather::ePath& path, xPather::xLocomotion::ePath& out, bool exact) override;
    // Below 0 (not drivable) with any corner, else 0.15 F + 0.25 R + N.
    float GetLocomotionCost(const xPather::xLocomotion::eEvaluator& evaluator) const override;
    // Throttle, steering and the bicycle model under the player's hand.
    void ManualSimulation() override;
    // Swerves in the second half of a crash drive; may throw the vehicle.
    void CrashDriverQuant() override;
    // The vehicle's bones, then the pivots, the steering limit and bones.
    void UpdateBones() override;
    // Each steer bone at the angle within its limits.
    virtual void TurnWheels(float angle);

    float MaxSteer() const { return maxSteer_; }
    float SteerOn() const { return steerOn_; }
    float SteerOff() const { return steerOff_; }
    float WheelBase() const { return wheelBase_; }
    float MainAxle() const { return mainAxle_; }
    float OtherAxle() const { return otherAxle_; }
    float Steer() const { return steer_; }
    // For the kinds and a test: the steering angle as it stands.
    void Steer(float steer) { steer_ = steer; }

protected:
    float maxSteer_ = 0.7853982f;
    float steerOn_ = 1.3962634f;
    float steerOff_ = 1.3962634f;
    float wheelBase_ = 5;
    float splineRadius_ = 2;
    float mainAxle_ = -2.5f;
    float otherAxle_ = 2.5f;
    float steer_ = 0;
    std::vector<xBone::eRevoluteBone*> steerBones_;
    // The synced answers of the last path step, asked mostly the same again.
    xVehicle::eSyncedMemo alongAcos_, alongTan_, steerAtan_, steerTan_, yawCos_, yawSin_;

private:
    void UpdatePivots();
    // Kicks the vehicle over in the direction it swerves.
    void Kick();
};

}  // namespace xEntity
