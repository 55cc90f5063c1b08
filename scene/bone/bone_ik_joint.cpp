// The behaviour the joint kinds share: solving, applying, storing, resetting.
#include "scene/bone/bone_ik_joint.h"

#include <cmath>

namespace xBone {
namespace {

constexpr float kConverged = 1e-5f;

bool Near(float a, float b) { return std::fabs(a - b) <= kConverged; }

bool Near(const eSocketValue& a, const eSocketValue& b)
{
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}

// Where a joint rests: angle or slide 0, direction (0, 0, 1).
float Rest(float*) { return 0; }
eSocketValue Rest(eSocketValue*) { return eSocketValue(); }

}  // namespace

template <class V, class L>
void eTemplateIkBone<V, L>::Value(const V& value)
{
    Assign(value);
}

template <class V, class L>
void eTemplateIkBone<V, L>::Assign(const V& value)
{
    FK_Invalidate();
    value_ = value;
    IK_Normalize(value_);
}

template <class V, class L>
void eTemplateIkBone<V, L>::MakeInstance(const eResource* prototype, unsigned long flags)
{
    eIkBone::MakeInstance(prototype, flags);
    if (const auto* joint = dynamic_cast<const eTemplateIkBone*>(prototype)) {
        value_ = joint->value_;
        limits_ = joint->limits_;
        stored_ = joint->stored_;
        pending_ = joint->pending_;
        target_ = joint->target_;
    }
}

template <class V, class L>
void eTemplateIkBone<V, L>::IK_Stop()
{
    target_ = value_;
}

template <class V, class L>
void eTemplateIkBone<V, L>::IK_Store()
{
    if (Has(IS_STORED))
        return;
    stored_ = value_;
    State(IS_STORED, true);
}

template <class V, class L>
void eTemplateIkBone<V, L>::IK_Retrieve()
{
    if (!Has(IS_STORED))
        return;
    Assign(stored_);
    State(IS_STORED, false);
}

template <class V, class L>
void eTemplateIkBone<V, L>::IK_Reset(bool immediate)
{
    V target = Rest(static_cast<V*>(nullptr));
    IK_Clamp(target);
    if (immediate)
        Assign(target);
    else
        IK_MoveTo(target);
}

template <class V, class L>
void eTemplateIkBone<V, L>::IK_Apply(bool immediate)
{
    if (!Has(IS_PENDING))
        return;
    State(IS_PENDING, false);
    if (immediate)
        Assign(pending_);
    else
        IK_MoveTo(pending_);
}

template <class V, class L>
bool eTemplateIkBone<V, L>::IK_Calc(const Matrix34& chain, const xIk::eGoal& goal)
{
    if (!Enabled()) {
        State(IS_PENDING, false);
        return true;
    }
    Matrix34 frame;
    frame.SetMultiply(MatrixBase(), MatrixParent());
    Matrix34 frameInverse;
    // A frame squeezed flat has no inverse to solve in: the joint keeps its
    // value and counts as there.
    if (!frameInverse.SetInverse(frame)) {
        State(IS_PENDING, false);
        return true;
    }
    // Pending only once solved: a goal the solver refuses leaves none.
    IK_Solve(solution_, frameInverse, chain, goal);
    State(IS_PENDING, true);
    IK_Normalize(solution_);
    pending_ = solution_;
    IK_Clamp(pending_);
    const bool converged = Near(value_, pending_);
    // At once, so that the joints above see the new end.
    Assign(pending_);
    return converged;
}

template class eTemplateIkBone<float, eRangeLimits>;
template class eTemplateIkBone<eSocketValue, float>;

}  // namespace xBone
