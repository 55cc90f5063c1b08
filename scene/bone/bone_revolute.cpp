// The revolute joint.
#include "scene/bone/bone_revolute.h"

#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/synced_math.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

namespace xBone {
namespace {

constexpr xDebug::eWhere kZeroSpeed{"ik_bone", 88};
constexpr float kRadiansPerDegree = 0.017453292f;

}  // namespace

eRevoluteBone::eRevoluteBone() { Bit(eB_IK_Available, true); }

void eRevoluteBone::Value(float angle)
{
    FK_Invalidate();
    value_ = angle;
}

void eRevoluteBone::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("speed")) {
        float degrees = 0;
        item >> degrees;
        speed_ = std::fabs(degrees) * kRadiansPerDegree;
        if (speed_ <= 1e-5f)
            xDebug::Error(kZeroSpeed, format("Zero speed in ik-bone \"%1%\"") % Name().str());
    } else if (item.IsKey("limits")) {
        item.Reader().SkipBlock(true);
    } else {
        eBone::LoadIt(item);
    }
}

float eRevoluteBone::IK_Time() const
{
    if (value_ == target_)
        return 0;
    return std::fabs(target_ - value_) / speed_;
}

void eRevoluteBone::ApplyLocalMatrix(Matrix34& local) const
{
    const float c = xMath::Cos(value_);
    const float s = xMath::Sin(value_);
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
        solved_ = joint->solved_;
        target_ = joint->target_;
        speed_ = joint->speed_;
    }
}

}  // namespace xBone
