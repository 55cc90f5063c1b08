#pragma once
// The socket bones: joints that turn so that their own Z axis points along
// a direction kept inside a cone about the rest direction (0, 0, 1). The
// cone's half-angle is the limit (0 without one: the joint stays put);
// degrees in files, reflection and dumps, radians inside.
//
//     auto* eye = static_cast<xBone::eSocketBone*>(eBone::IR_Create("socket"));
//     eye->IK_SetLimits(45.0f);                       // a cone of 45 degrees
//     xBone::xIk::ChainCalc(eye, {target, xBone::xIk::eGoal::GK_AIM}, 0, 0);
//
// The planar socket solves aims in the plane that holds its aiming axis and
// its Z axis.
#include "scene/bone/bone_ik_joint.h"
#include "scene/scene_api.h"

namespace xBone {

class SCENE_API eSocketBone : public eTemplateIkBone<eSocketValue, float> {
public:
    // Along (0, 0, 1) in a cone of half-angle 0, turning 30 degrees per second.
    eSocketBone();

    // "limits" with one number (degrees) or none (limits off), then the IK
    // bone's keys.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long flags) const override;
    // Turns the local matrix so that its Z row goes where (0, 0, 1) goes
    // under the yaw and pitch of the value.
    void ApplyLocalMatrix(Matrix34& local) const override;
    // "value" as the direction's x and y, with the bone's reflection.
    uint32_t RIX_Handle() override;
    // With "v_bonesIk": "{angle - limit}" in degrees.
    string GetDump() const override;

    // Degrees per second.
    float IK_Speed() const override;
    void IK_Speed(float degrees) override;
    // The angles from the value to the clamped stored value and to the
    // motion target, over the speed.
    float IK_SolutionTime() const override;
    float IK_Time() const override;
    // The cone's half-angle in degrees.
    float IK_GetLimits() const override;
    void IK_SetLimits(const float& degrees) override;
    // Normalises the direction and lowers it onto the cone when outside,
    // keeping its heading about Z.
    void IK_Clamp(eSocketValue& value) const override;
    void IK_Solve(eSocketValue& solution, const Matrix34& frameInverse, const Matrix34& chain,
                  const xIk::eGoal& goal) override;
    // Turns the value by at most one step towards the clamped target.
    void IK_MoveTo(const eSocketValue& target) override;

    // The kind's registration: "socket".
    static const eIntrusiveRegInfo<eBone, const char*> ir_info;
    const eIntrusiveRegInfo<eBone, const char*>* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }
};

class SCENE_API ePlanarSocketBone : public eSocketBone {
public:
    eResource* NewObject(unsigned long flags) const override;
    // Directions turn the aiming axis straight onto the goal; aims stay in
    // the plane of the aiming axis and Z; points as the socket.
    void IK_Solve(eSocketValue& solution, const Matrix34& frameInverse, const Matrix34& chain,
                  const xIk::eGoal& goal) override;

    // The kind's registration: "planarsocket".
    static const eIntrusiveRegInfo<eBone, const char*> ir_info;
    const eIntrusiveRegInfo<eBone, const char*>* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }
};

}  // namespace xBone
