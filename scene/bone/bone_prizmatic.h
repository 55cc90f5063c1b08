#pragma once
// The prismatic bone: a joint that slides along its own Z axis by a
// distance, within an optional range, at its joint speed (length units per
// second). It answers point goals only: a direction or an aim leaves it
// where it is.
//
//     auto* piston = static_cast<xBone::ePrizmaticBone*>(eBone::IR_Create("prizmatic"));
//     piston->IK_SetLimits({0, 2});
#include "scene/bone/bone_single_joint.h"
#include "scene/scene_api.h"

namespace xBone {

class SCENE_API ePrizmaticBone : public eSingleParameterIkBone {
public:
    // At 0 without limits, sliding 0.25 per second.
    ePrizmaticBone();

    eResource* NewObject(unsigned long flags) const override;
    // Moves the local position along the local Z row by the value.
    void ApplyLocalMatrix(Matrix34& local) const override;
    // With "v_bonesIk": "{value min - max}".
    string GetDump() const override;

    void IK_SetLimits(const eRangeLimits& limits) override;
    void IK_Clamp(float& value) const override;
    void IK_Solve(float& solution, const Matrix34& frameInverse, const Matrix34& chain,
                  const xIk::eGoal& goal) override;

    // The kind's registration: "prizmatic".
    static const eIntrusiveRegInfo<eBone, const char*> ir_info;
    const eIntrusiveRegInfo<eBone, const char*>* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }
};

}  // namespace xBone
