#pragma once
// The revolute bone: a joint that turns about its own Z axis by an angle
// (radians inside, kept within [-pi, pi]; degrees in files, reflection and
// dumps), moving towards its solution at its joint speed.
//
//     auto* turret = static_cast<xBone::eRevoluteBone*>(skeleton->Find(eTag("turret")));
//     turret->IK_Speed(90);                 // degrees per second
//     xBone::xIk::ChainCalc(turret, goal, 0, 0);
//     float seconds = turret->IK_Time();    // how long the turn still takes
//
// Without limits the joint always turns the short way; with limits a goal
// outside them goes to the nearer limit.
#include "scene/bone/bone_single_joint.h"
#include "scene/scene_api.h"

namespace xBone {

class SCENE_API eRevoluteBone : public eSingleParameterIkBone {
public:
    // The external parameter that shows the limits to reflection.
    static const eExternalParams::eId2 EP_IK_LIMITS;  // "ik_limits"

    // At angle 0 without limits, turning 30 degrees per second; shows its
    // limits to reflection.
    eRevoluteBone();

    eResource* NewObject(unsigned long flags) const override;
    // Turns the rows X and Y of the local matrix by the joint angle.
    void ApplyLocalMatrix(Matrix34& local) const override;
    // "limits" as a text of two numbers in degrees (empty: none), with the
    // menu entry "Reset to defaults"; after the shared "value".
    uint32_t RIX_Handle() override;
    // With "v_bonesIk": "{value min - max}" in degrees.
    string GetDump() const override;

    // Degrees per second.
    float IK_Speed() const override;
    void IK_Speed(float degrees) override;
    // Degrees; the set sorts the pair.
    eRangeLimits IK_GetLimits() const override;
    void IK_SetLimits(const eRangeLimits& degrees) override;
    void IK_Clamp(float& angle) const override;
    void IK_Normalize(float& angle) const override;
    void IK_Solve(float& solution, const Matrix34& frameInverse, const Matrix34& chain,
                  const xIk::eGoal& goal) override;

    // Takes the limits of the bone of this name in the owner's prototype;
    // false (nothing changed) when there is none.
    bool ResetLimitsToDefaults();

    // The kind's registration: "revolute".
    static const eIntrusiveRegInfo<eBone, const char*> ir_info;
    const eIntrusiveRegInfo<eBone, const char*>* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }
};

}  // namespace xBone
