// The revolute joint.
#include "scene/bone/bone_revolute.h"

#include <cmath>

namespace xBone {

eRevoluteBone::eRevoluteBone() { Bit(eB_IK_Available, true); }

void eRevoluteBone::Value(float angle)
{
    FK_Invalidate();
    value_ = angle;
}

float eRevoluteBone::IK_Time() const
{
    if (value_ == target_)
        return 0;
    return std::fabs(target_ - value_) / speed_;
}

void eRevoluteBone::ApplyLocalMatrix(Matrix34& local) const
{
    const float c = std::cos(value_);
    const float s = std::sin(value_);
    float x[3];
    float y[3];
    for (int i = 0; i < 3; ++i) {
        x[i] = local.e[i];
        y[i] = local.e[3 + i];
    }
    for (int i = 0; i < 3; ++i) {
        local.e[i] = c * x[i] + s * y[i];
        local.e[3 + i] = c * y[i] - s * x[i];
    }
}

eResource* eRevoluteBone::NewObject(unsigned long) const { return new eRevoluteBone; }

void eRevoluteBone::MakeInstance(const eResource* prototype, unsigned long flags)
{
    eBone::MakeInstance(prototype, flags);
    if (const auto* joint = dynamic_cast<const eRevoluteBone*>(prototype)) {
        value_ = joint->value_;
        target_ = joint->target_;
        speed_ = joint->speed_;
    }
}

}  // namespace xBone
