#pragma once
// The tracked chassis ("chassis.track"), also of towed trailers: it turns
// on the spot with a turn rate that ramps up and down, drives curve-built
// paths, rides a sprung roller over the ground, follows the vehicle that
// tows it, and its crash driver steers toward a broken track.
//
//     auto* tank = static_cast<xEntity::eChassisTrack*>(entity->ExtenderCreate("chassis.track"));
//     tank->Load(reader);                      // {locomotion {turnstart 0.5} {turnstop 0.25}}
//     bool facing = tank->RotateToVector(Vec3(0, 1, 0));
#include "features/chassis_kinds.h"
#include "features/chassis_vehicle.h"
#include "features/features_api.h"

namespace xEntity {

class FEATURES_API eChassisTrack : public eChassisKind<eChassisTrack, eChassisVehicle> {
public:
    static constexpr const char* kSubname = "track";

    eChassisTrack();

    // The vehicle's part, then the turn rate's ramps.
    void MakeInstance(const eResource* base, unsigned long key) override;
    // The vehicle's laws, then the turn acceleration and deceleration.
    void OnLocomotionLoader(const eLocomotionLoader& loader) override;
    // 2 N + T/π + 0.2 R + 0.15 F.
    float GetLocomotionCost(const xPather::xLocomotion::eEvaluator& evaluator) const override;
    // Turns on the spot toward the target: CC_Reached once facing it.
    eChassisCommand PerformRotate(eChassisRotate& rotate, eChassisCommand command) override;
    // Along the controller, facing its tangent.
    eChassisCommand PerformMove(eChassisMove& move, eChassisCommand command) override;
    // Two points: the two-point candidates; more: the curve builder.
    void CreateLocomotionPath(const xPather::ePath& path, xPather::xLocomotion::ePath& out, bool exact) override;
    // The vehicle's quant, then the roller and the trailer.
    void OnQuant() override;
    // Throttle, turning on a circle or on the spot under the player's hand.
    void ManualSimulation() override;
    // Steers toward the broken track, or a side drawn at random.
    void CrashDriverQuant() override;
    // The turn rate ramps up while the stop angle allows, else down.
    bool RotateToVector(const Vec3& v) override;
    // The vehicle's bones, then the roller and its joint.
    void UpdateBones() override;

    // Lowers the roller joint toward the ground.
    void AdjustRoller();
    // A trailer's placement behind its towing vehicle's hitch.
    void AdjustTrailer();

    float TurnAcceleration() const { return turnAcceleration_; }
    float TurnDeceleration() const { return turnDeceleration_; }

protected:
    float turnAcceleration_ = 0.2617994f;
    float turnDeceleration_ = 0.5235988f;
    float rollerRadius_ = 0;
    xBone::eBone* roller_ = nullptr;
    xBone::eRevoluteBone* rollerJoint_ = nullptr;
    Vec3 lastHitch_{0, 0, 0};
    Vec3 lastDrawbar_{0, 0, 0};

private:
    // The cheaper of the path and its reverse, when both ways are allowed.
    void ChooseDirection(xPather::xLocomotion::ePath& out) const;
};

}  // namespace xEntity
