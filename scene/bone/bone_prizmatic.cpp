// The prismatic joint.
#include "scene/bone/bone_prizmatic.h"

#include "base/format.h"
#include "scene/bone/internal/bone_settings.h"

namespace xBone {

// The base class leaves the speed to each kind; here it is 0.25 length units per second, so a
// slide from 0 to 1 takes 4 seconds.
ePrizmaticBone::ePrizmaticBone() { speed_ = 0.25f; }

eResource* ePrizmaticBone::NewObject(unsigned long) const { return new ePrizmaticBone; }

void ePrizmaticBone::ApplyLocalMatrix(Matrix34& local) const
{
    // AxisZ is copied first, so scaling it leaves the rotation rows as they are.
    Vec3 along = local.AxisZ();
    along *= value_;
    local.Position() += along;
}

string ePrizmaticBone::GetDump() const
{
    string dump = eSingleParameterIkBone::GetDump();
    if (xInternal::bonesIk)
        dump += format("{%1% %2% - %3%}") % value_ % limits_.min % limits_.max;
    return dump;
}

void ePrizmaticBone::IK_SetLimits(const eRangeLimits& limits)
{
    // Stored as given, with no unit conversion and no sorting; LoadIt sorts the pair before it
    // calls this.
    limits_ = limits;
    State(IS_LIMITS, true);
}

void ePrizmaticBone::IK_Clamp(float& value) const
{
    if (limits_.min > value)
        value = limits_.min;
    else if (limits_.max < value)
        value = limits_.max;
}

void ePrizmaticBone::IK_Solve(float& solution, const Matrix34& frameInverse, const Matrix34& chain,
                              const xIk::eGoal& goal)
{
    // The result is an absolute joint value, not a step: a goal at z 3 in the joint's frame with
    // the chain's end at z 1 gives 2. The range is not applied here.
    if (goal.kind == xIk::eGoal::GK_POINT) {
        // Slide so that the end reaches the goal's height along Z.
        solution = frameInverse.Xform(goal.vector).z - chain.Position().z;
        return;
    }
    solution = value_;
}

}  // namespace xBone
