#pragma once
// The joint templates: an IK bone with one value of type V and limits of
// type L. The value is what ApplyLocalMatrix applies; a solve leaves a
// pending value that IK_Apply jumps or steps to; a store keeps the value so
// that a solve can be tried and taken back.
//
//     joint->IK_Store();
//     joint->IK_Calc(chain, goal);   // the value jumps to the solution
//     joint->IK_Retrieve();          // and back
//     joint->IK_Apply(false);        // one step towards the solution
//
// Two kinds of value exist: an angle or a slide (float, with a range) and a
// direction (eSocketValue, with a cone's half-angle).
#include "geometry/vec3.h"
#include "scene/bone/bone_ik.h"
#include "scene/scene_api.h"

namespace xBone {

// A range of a single-value joint: min, then max.
struct eRangeLimits {
    float min = -1e38f;
    float max = 1e38f;
};

// The direction of a socket's Z axis in its joint frame.
struct eSocketValue : Vec3 {
    eSocketValue() : Vec3(0, 0, 1) {}
    eSocketValue(const Vec3& v) : Vec3(v) {}
    eSocketValue(float x, float y, float z) : Vec3(x, y, z) {}
};

template <class V, class L>
class eTemplateIkBone : public eIkBone {
public:
    using eValue = V;
    using eLimits = L;

    const V& Value() const { return value_; }
    // Invalidates the subtree, takes the value and normalises it.
    void Value(const V& value);
    // The raw result of the last solve.
    const V& Solved() const { return solution_; }
    void Solved(const V& value) { solution_ = value; }
    // The solution after normalising and clamping: where IK_Apply goes.
    const V& Pending() const { return pending_; }
    const V& Stored() const { return stored_; }
    // Where the motion heads; the value itself at rest.
    const V& MotionTarget() const { return target_; }
    void MotionTarget(const V& target) { target_ = target; }
    // The limits as kept (radians for angles).
    const L& Limits() const { return limits_; }
    bool LimitsSet() const { return Has(IS_LIMITS); }

    void MakeInstance(const eResource* prototype, unsigned long flags) override;

    void IK_Stop() override;
    void IK_Store() override;
    void IK_Retrieve() override;
    void IK_Reset(bool immediate) override;
    void IK_Apply(bool immediate) override;
    bool IK_Calc(const Matrix34& chain, const xIk::eGoal& goal) override;

    // The limits in the kind's file units.
    virtual L IK_GetLimits() const { return limits_; }
    virtual void IK_SetLimits(const L& limits) { limits_ = limits; }
    // Brings a value within the limits; nothing here.
    virtual void IK_Clamp(V& value) const {}
    // Brings a value to its normal range; nothing here.
    virtual void IK_Normalize(V& value) const {}
    // The kind's solver: frameInverse maps world space into the joint's frame
    // before its value, chain the end bone's frame into it after.
    virtual void IK_Solve(V& solution, const Matrix34& frameInverse, const Matrix34& chain,
                          const xIk::eGoal& goal) = 0;
    // One step of motion towards the target at the joint's speed.
    virtual void IK_MoveTo(const V& target) = 0;

protected:
    // The value after FK_Invalidate, normalised.
    void Assign(const V& value);

    V value_{};
    L limits_{};
    V stored_{};
    V solution_{};
    V pending_{};
    V target_{};
};

extern template class SCENE_API eTemplateIkBone<float, eRangeLimits>;
extern template class SCENE_API eTemplateIkBone<eSocketValue, float>;

}  // namespace xBone
