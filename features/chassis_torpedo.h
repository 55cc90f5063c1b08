#pragma once
// The torpedo's chassis ("chassis.torpedo"): it speeds up straight ahead
// at its depth below the water surface and tells of every quant it runs
// below the sea floor; scripts decide what a strike does.
//
//     auto* torpedo = entity->ExtenderCreate("chassis.torpedo");
//     torpedo->Load(reader);                   // {maxspeed 20} {acceleration 10} {depth 2}
#include "features/chassis_kinds.h"
#include "features/features_api.h"

namespace xEntity {

class FEATURES_API eChassisTorpedo : public eChassisKind<eChassisTorpedo, eChassis> {
public:
    static constexpr const char* kSubname = "torpedo";

    // "maxspeed", "acceleration" and "depth", then the generic chassis' keys.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The generic part and the three tuning values.
    void MakeInstance(const eResource* base, unsigned long key) override;
    float MaxSpeed() const override { return maxSpeed_; }
    // Upright facing the given forward (or its own); the height kept.
    void GetPlacement(Matrix34& m, const Vec3* pos, const Vec3* dir) override;
    // Speeds up, runs ahead at its depth; below the floor "ground_hit" for
    // it and the land's "entity" with it as effector.
    void OnQuant() override;

    float Speed() const { return speed_; }
    float Acceleration() const { return acceleration_; }
    float Depth() const { return depth_; }

private:
    float speed_ = 0;
    float maxSpeed_ = 0;
    float acceleration_ = 0;
    float depth_ = 0;
};

}  // namespace xEntity
