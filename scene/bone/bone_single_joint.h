#pragma once
// What the two single-value joints share: a float value with a range, the
// "limits" key, the times and the motion at the joint's speed.
#include "scene/bone/bone_ik_joint.h"
#include "scene/scene_api.h"

namespace xBone {

class SCENE_API eSingleParameterIkBone : public eTemplateIkBone<float, eRangeLimits> {
public:
    // "limits" with two numbers (the kind's units; a reversed pair is
    // swapped) or none (limits off), then the IK bone's keys.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // |clamped stored value - value| / speed.
    float IK_SolutionTime() const override;
    // |motion target - value| / speed; 0 at rest.
    float IK_Time() const override;
    // Moves the value by at most one step of speed · the quant's length
    // towards the clamped target.
    void IK_MoveTo(const float& target) override;
    // The reflected "value" (internal units) with the bone's reflection.
    uint32_t RIX_Handle() override;
};

}  // namespace xBone
