#pragma once
// The revolute bone: an inverse-kinematics joint that turns about its own Z
// axis by an angle (radians), moving towards a target angle at its joint
// speed.
//
//     xBone::eRevoluteBone* turret = ...;
//     turret->MotionTarget(1.0f);
//     float seconds = turret->IK_Time();     // how long the turn still takes
#include "scene/bone/bone.h"
#include "scene/scene_api.h"

namespace xBone {

class SCENE_API eRevoluteBone : public eBone {
public:
    // An inverse-kinematics bone at angle 0, turning 30 degrees per second.
    eRevoluteBone();

    // The current joint angle; a change invalidates the subtree.
    float Value() const { return value_; }
    void Value(float angle);
    // The angle the solver last computed for the joint.
    float Solved() const { return solved_; }
    void Solved(float angle) { solved_ = angle; }
    // The angle the joint moves towards.
    float MotionTarget() const { return target_; }
    void MotionTarget(float angle) { target_ = angle; }
    // Radians per second.
    float IK_Speed() const { return speed_; }
    void IK_Speed(float speed) { speed_ = speed; }
    // The remaining motion: |target - value| / speed, 0 when they are equal.
    float IK_Time() const;

    // "speed" in degrees per second, then the bone keys; the "limits" of
    // the joint are taken and left to the solver that keeps them.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // Turns the rows X and Y of the local matrix by the joint angle.
    void ApplyLocalMatrix(Matrix34& local) const override;
    eResource* NewObject(unsigned long flags) const override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

    // The kind's registration: "revolute".
    static const eIntrusiveRegInfo<eBone, const char*> ir_info;
    const eIntrusiveRegInfo<eBone, const char*>* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }

private:
    float value_ = 0;
    float solved_ = 0;
    float target_ = 0;
    float speed_ = 0.5235988f;
};

}  // namespace xBone
