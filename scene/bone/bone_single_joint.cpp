// The single-value joints' shared key, times and motion.
#include "scene/bone/bone_single_joint.h"

#include <algorithm>
#include <cmath>

#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "rix/serve_copy.h"
#include "rix/serve_param.h"
#include "scene/bone/internal/bone_file_number.h"

namespace xBone {

// Takes the "limits" key itself and passes other keys to the IK bone. The range goes through the
// virtual IK_SetLimits, so each kind reads the numbers in its own units: degrees for the revolute
// joint, lengths for the prismatic one.
void eSingleParameterIkBone::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("limits")) {
        eIkBone::LoadIt(item);
        return;
    }
    if (!item.Reader().Test(xIo::xSdl::lexFloat)) {
        State(IS_LIMITS, false);
        return;
    }
    float pair[2] = {0, 0};
    item >> pair[0] >> pair[1];
    // A pair that fails the check leaves the earlier limits in force.
    if (!xInternal::Finite(item, "limits", pair, 2))
        return;
    IK_SetLimits(eRangeLimits{std::min(pair[0], pair[1]), std::max(pair[0], pair[1])});
    State(IS_FILE_LIMITS, true);
}

float eSingleParameterIkBone::IK_SolutionTime() const
{
    // Clamps a copy, so the stored solution stays as it was.
    float stored = stored_;
    IK_Clamp(stored);
    return std::fabs(stored - value_) / speed_;
}

float eSingleParameterIkBone::IK_Time() const
{
    if (value_ == target_)
        return 0;
    return std::fabs(target_ - value_) / speed_;
}

void eSingleParameterIkBone::IK_MoveTo(const float& target)
{
    float clamped = target;
    IK_Clamp(clamped);
    // Kept as a member because IK_Time measures the distance left to it.
    target_ = clamped;
    const float d = target_ - value_;
    const float step = speed_ * eQuantImpl::delta;
    // The last step lands exactly on the target instead of overshooting. At speed 0.25 and a quant
    // of 0.1 s the step is 0.025: from 0 towards 1 the value goes to 0.025, and from 0.98 straight
    // to 1.
    const bool arrives = std::fabs(d) < step;
    float next = value_;
    if (arrives)
        next = target_;
    else if (d > 0)
        next = value_ + step;
    else if (d < 0)
        next = value_ - step;
    else
        return;
    Assign(next);
    // A turning joint's value is kept within one turn; its target turns with
    // it, so that the time left stays the distance still to go.
    if (arrives)
        target_ = value_;
    else if (value_ != next)
        target_ += value_ - next;
}

uint32_t eSingleParameterIkBone::RIX_Handle()
{
    const uint32_t changes = eIkBone::RIX_Handle();
    if (ExternalParams().Flag(EP_STATE)) {
        float value = value_;
        if (xRix::ServeCopy("value", value)) {
            Assign(value);
            IK_Stop();
        }
    }
    return changes;
}

}  // namespace xBone
