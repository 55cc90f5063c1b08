#pragma once
// The ship's chassis ("chassis.water"): a wheeled chassis that keeps its
// hull at the water level less its waterline, refuses to leave the water
// and sinks or rises to a commanded waterline a step a quant.
//
//     auto* ship = static_cast<xEntity::eChassisWater*>(entity->ExtenderCreate("chassis.water"));
//     ship->Load(reader);                      // {waterline 1} {sinkspeed 0.25}
//     ship->Waterline(3);                      // dives by 0.25 a quant
#include "features/chassis_wheel.h"
#include "features/features_api.h"

namespace xEntity {

class FEATURES_API eChassisWater : public eChassisKind<eChassisWater, eChassisWheel> {
public:
    static constexpr const char* kSubname = "water";

    // The ship's keys, then the vehicle's.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The vehicle's keys, then the waterline and sink speed that differ from
    // the prototype's (or, without one, from a new ship's) and a current
    // waterline off the waterline.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    // The vehicle's part, the waterline and sink speed; the current
    // waterline is the waterline.
    void MakeInstance(const eResource* base, unsigned long key) override;
    // "waterline", read and written.
    void RIX_Handle() override;
    // Not broken, on water.
    bool Floating() const override;
    // Water there, deep enough for the keel.
    bool IsPositionValid(const Vec3& position) const override;
    // The vehicle's; the last travel target is here.
    void OnSwitch(eChassis* previous) override;
    // A refused travel step answers CC_Stopped once; else the wheeled move.
    eChassisCommand PerformMove(eChassisMove& move, eChassisCommand command) override;
    // Two points: the two-point candidates; else the car builder with a
    // spline of twice the turning radius.
    void CreateLocomotionPath(const xPather::ePath& path, xPather::xLocomotion::ePath& out, bool exact) override;
    // -1 with any corner, else 0.35 R + 0.15 F + N.
    float GetLocomotionCost(const xPather::xLocomotion::eEvaluator& evaluator) const override;
    // Upright at the water level less the current waterline.
    void GetPlacement(Matrix34& m, const Vec3* pos, const Vec3* dir) override;
    // The vehicle's quant, then the current waterline a step toward the waterline.
    void OnQuant() override;
    // Nothing moves onto land: the step is refused.
    void Travel(const Vec2& from, const Vec2& direction, float distance) override;
    bool CheckStartPhysics() override { return false; }

    float Waterline() const { return waterline_; }
    void Waterline(float depth) { waterline_ = depth; }
    float CurrentWaterline() const { return currentWaterline_; }
    float SinkSpeed() const { return sinkSpeed_; }
    bool Blocked() const { return blocked_; }
    const Vec2& LastTravel() const { return lastTravel_; }

protected:
    float currentWaterline_ = 0;
    float waterline_ = 0;
    float sinkSpeed_ = 0.5f;
    bool blocked_ = false;
    Vec2 lastTravel_{0, 0};
};

}  // namespace xEntity
